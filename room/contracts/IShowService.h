#pragma once

namespace Tovak::Room {

// The live show of the current room.
class IShowService {
public:
    virtual ~IShowService() = default;
};

}  // namespace Tovak::Room
