#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/contracts/testing/FakePopUpRecord.h"
#include "liveops/contracts/popups/ILiveOpsPopUps.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application {

// Records each live-ops pop-up asked for in its record (FakePopUpRecord), by name, the event pop-ups also
// with their event, as "Event(e-1)", in eventPopUps, and what the bingo hall's track and claim were given.
class FakeLiveOpsPopUps final : public Framework::FakePopUps, public ILiveOpsPopUps {
public:
    using Action = ILiveOpsPopUps::Action;
    using CollectAction = ILiveOpsPopUps::CollectAction;
    using Stream = ILiveOpsPopUps::Stream;

    Stream ShowEventPopup(const std::string& eventId) override { return ShownEvent("Event", eventId); }
    Stream ShowItemCollectionEventPopup(const std::string& eventId) override {
        return ShownEvent("ItemCollectionEvent", eventId);
    }
    Stream ShowAnimalCollectionEventPopup(const std::string& eventId) override {
        return ShownEvent("AnimalCollectionEvent", eventId);
    }
    Stream ShowBingoQuestEventPopup(const std::string& eventId) override {
        return ShownEvent("BingoQuestEvent", eventId);
    }
    Stream ShowEventRewardPopup(const Api::BonusReward&, CollectAction collect) override {
        return Collected("EventReward", std::move(collect));
    }
    Stream ShowBingoHallPopUp(const Api::BingoHallProgressResponse& progress, Action doOnConfirm) override {
        bingoHallRoundsShown.push_back(progress.rounds_played());
        bingoHallConfirm = std::move(doOnConfirm);
        return Shown("BingoHall");
    }
    Stream ShowBingoHallAgentPopUp() override { return Shown("BingoHallAgent"); }
    Stream ShowBingoHallRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("BingoHallReward", std::move(collect));
    }
    Stream ShowBingoHallRewardClaimPopUp(const Api::BingoHallCodeResponse& code, Action doOnClose) override {
        bingoHallCodesShown.push_back(code.code());
        bingoHallClaimClose = std::move(doOnClose);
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

    std::vector<std::string> eventPopUps;
    // The bingo hall's track pop-ups by the rounds they showed and its claim pop-ups by their code, with the
    // action the last of each was handed.
    std::vector<int> bingoHallRoundsShown;
    std::vector<std::string> bingoHallCodesShown;
    Action bingoHallConfirm;
    Action bingoHallClaimClose;

private:
    Stream ShownEvent(std::string name, const std::string& eventId) {
        eventPopUps.push_back(name + "(" + eventId + ")");
        return Shown(std::move(name));
    }
};

}  // namespace Tovak::Application
