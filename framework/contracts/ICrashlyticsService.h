#pragma once

#include <string>

namespace Tovak::Framework {

// The crash reporter.
class ICrashlyticsService {
public:
    virtual ~ICrashlyticsService() = default;
    // The custom key "game-mode".
    virtual void SetGameMode(std::string mode) = 0;
    virtual void SetPlayerId(std::string playerId) = 0;
    // The user of the error-report scope: the player id and the player's name.
    virtual void SetScopeUser(std::string playerId, std::string userName) = 0;
};

}  // namespace Tovak::Framework
