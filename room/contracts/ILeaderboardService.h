#pragma once

namespace Tovak::Application {

// The leagues' leaderboards.
class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;
};

}  // namespace Tovak::Application
