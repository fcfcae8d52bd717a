#pragma once

namespace Tovak::Economy {

// The web shop as its views see it.
class IXsollaViewModel {
public:
    virtual ~IXsollaViewModel() = default;
};

}  // namespace Tovak::Economy
