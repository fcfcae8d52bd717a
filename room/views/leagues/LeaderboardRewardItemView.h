#pragma once

#include <memory>

#include "economy/contracts/popups/RewardItemView.h"
#include "room/contracts/ILeaderboardService.h"

namespace Tovak::Application::Views {

// The reward item of league points: collecting tells the league service of points above 0 (which starts
// the league tutorial on a player's first points) and flies league-point tokens to the league icon,
// whatever item the view shows.
class LeaderboardRewardItemView : public RewardItemView {
public:
    static constexpr float TokenFlightDuration = 0.4f;
    static constexpr float TokenSpawnDelay = 0.1f;

    void Init(Di::Optional<ILeaderboardService> leaderboardService) {
        _leaderboardService = std::move(leaderboardService);
    }
    using Level = Di::Level<LeaderboardRewardItemView, RewardItemView>;
    using Injection = Di::Method<&LeaderboardRewardItemView::Init>;

    Rx::Observable<Rx::Unit> Collect() override;

private:
    std::shared_ptr<ILeaderboardService> _leaderboardService;
};

}  // namespace Tovak::Application::Views
