#pragma once

namespace Tovak::Application {

// The show rooms' list as the views see it.
class IShowApiViewModel {
public:
    virtual ~IShowApiViewModel() = default;
};

}  // namespace Tovak::Application
