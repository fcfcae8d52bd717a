#pragma once

namespace Tovak::Social {

// The messages to the player.
class IPlayerMessageService {
public:
    virtual ~IPlayerMessageService() = default;
};

}  // namespace Tovak::Social
