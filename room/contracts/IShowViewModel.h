#pragma once

namespace Tovak::Room {

// The live show as its views see it.
class IShowViewModel {
public:
    virtual ~IShowViewModel() = default;
};

}  // namespace Tovak::Room
