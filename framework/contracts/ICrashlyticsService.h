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
};

}  // namespace Tovak::Framework
