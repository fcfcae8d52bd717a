#pragma once

namespace Tovak::Room {

// The leagues' leaderboards.
class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;
};

}  // namespace Tovak::Room
