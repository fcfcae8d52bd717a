#pragma once

namespace Tovak::Application {

// The messages to the player.
class IPlayerMessageService {
public:
    virtual ~IPlayerMessageService() = default;
};

}  // namespace Tovak::Application
