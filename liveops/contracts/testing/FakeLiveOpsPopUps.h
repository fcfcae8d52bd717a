#pragma once

#include <string>
#include <utility>

#include "framework/contracts/testing/FakePopUpRecord.h"
#include "liveops/contracts/popups/ILiveOpsPopUps.h"

namespace Tovak::Application {

// Records each live-ops pop-up asked for in its record (FakePopUpRecord), by name.
class FakeLiveOpsPopUps final : public Framework::FakePopUps, public ILiveOpsPopUps {
public:
    using Action = ILiveOpsPopUps::Action;
    using CollectAction = ILiveOpsPopUps::CollectAction;
    using Stream = ILiveOpsPopUps::Stream;

    Stream ShowEventPopup(const std::string&) override { return Shown("Event"); }
    Stream ShowItemCollectionEventPopup(const std::string&) override { return Shown("ItemCollectionEvent"); }
    Stream ShowAnimalCollectionEventPopup(const std::string&) override {
        return Shown("AnimalCollectionEvent");
    }
    Stream ShowBingoQuestEventPopup(const std::string&) override { return Shown("BingoQuestEvent"); }
    Stream ShowEventRewardPopup(const Api::BonusReward&, CollectAction collect) override {
        return Collected("EventReward", std::move(collect));
    }
    Stream ShowBingoHallPopUp(const Api::BingoHallProgressResponse&, Action) override {
        return Shown("BingoHall");
    }
    Stream ShowBingoHallAgentPopUp() override { return Shown("BingoHallAgent"); }
    Stream ShowBingoHallRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("BingoHallReward", std::move(collect));
    }
    Stream ShowBingoHallRewardClaimPopUp(const Api::BingoHallCodeResponse&, Action) override {
        return Shown("BingoHallRewardClaim");
    }
    Stream ShowBingoHallRewardClaimedPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("BingoHallRewardClaimed", std::move(collect));
    }
    Stream ShowGoldenBallDropPopUp(Action) override { return Shown("GoldenBallDrop"); }
    Stream ShowGoldenBallEventFinishedPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("GoldenBallEventFinished", std::move(collect));
    }
    Stream ShowPullTabPartyPopUp(Action) override { return Shown("PullTabParty"); }
};

}  // namespace Tovak::Application
