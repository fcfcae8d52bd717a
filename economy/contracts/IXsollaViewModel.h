#pragma once

namespace Tovak::Application {

// The web shop as its views see it.
class IXsollaViewModel {
public:
    virtual ~IXsollaViewModel() = default;
};

}  // namespace Tovak::Application
