#pragma once

#include <utility>

#include "framework/contracts/testing/FakePopUpRecord.h"
#include "room/contracts/popups/IRoomPopUps.h"

namespace Tovak::Application {

// Records each live-room pop-up asked for in its record (FakePopUpRecord), by name; keeps the last mute
// pop-up's actions for the test to confirm it.
class FakeRoomPopUps final : public Framework::FakePopUps, public IRoomPopUps {
public:
    using Action = IRoomPopUps::Action;
    using CollectAction = IRoomPopUps::CollectAction;
    using Stream = IRoomPopUps::Stream;

    Stream ShowLeaderboardsPopup(const Api::Leaderboard&) override { return Shown("Leaderboards"); }
    Stream ShowLeaderboardRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("LeaderboardReward", std::move(collect));
    }
    Stream ShowMutePopup(const Api::ChatMessage&, Action confirm, Action silentMute) override {
        muteConfirm = std::move(confirm);
        muteSilently = std::move(silentMute);
        return Shown("Mute");
    }
    Stream ShowPersonalMutePopup(const Api::ChatMessage&, Action confirm) override {
        muteConfirm = std::move(confirm);
        return Shown("PersonalMute");
    }

    Action muteConfirm;
    Action muteSilently;
};

}  // namespace Tovak::Application
