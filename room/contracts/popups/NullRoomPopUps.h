#pragma once

#include "room/contracts/popups/IRoomPopUps.h"

namespace Tovak::Application {

// The live room's pop-ups where the live room is not handed in: each request answers as if its pop-up had
// been shown and closed at once; no action it is given is run.
class NullRoomPopUps final : public IRoomPopUps {
public:
    Stream ShowLeaderboardsPopup(const Api::Leaderboard&) override { return Shown(); }
    Stream ShowLeaderboardRewardPopUp(const Api::BonusReward&, CollectAction) override { return Shown(); }
    Stream ShowMutePopup(const Api::ChatMessage&, Action, Action) override { return Shown(); }
    Stream ShowPersonalMutePopup(const Api::ChatMessage&, Action) override { return Shown(); }

private:
    static Stream Shown() { return Rx::Observable<>::ReturnUnit(); }
};

}  // namespace Tovak::Application
