#pragma once

namespace Tovak::Room {

// The show rooms' list as the views see it.
class IShowApiViewModel {
public:
    virtual ~IShowApiViewModel() = default;
};

}  // namespace Tovak::Room
