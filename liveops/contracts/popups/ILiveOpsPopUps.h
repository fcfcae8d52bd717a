#pragma once

#include <string>

#include "framework/contracts/IOverlayPopUpViewModel.h"

namespace Tovak::Api {
class BingoHallCodeResponse;
class BingoHallProgressResponse;
class BonusReward;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The live-ops pop-ups over the lobby and the game, through the one gatekeeper
// (Framework::IOverlayPopUpViewModel): the events by id and their rewards, the bingo hall, the golden ball
// drop and the pull-tab party. Each stream is as the gatekeeper's. Main thread only.
class ILiveOpsPopUps {
public:
    using Action = Framework::IOverlayPopUpViewModel::Action;
    using CollectAction = Framework::IOverlayPopUpViewModel::CollectAction;
    using Stream = Framework::IOverlayPopUpViewModel::Stream;

    virtual ~ILiveOpsPopUps() = default;

    virtual Stream ShowEventPopup(const std::string& eventId) = 0;
    virtual Stream ShowItemCollectionEventPopup(const std::string& eventId) = 0;
    virtual Stream ShowAnimalCollectionEventPopup(const std::string& eventId) = 0;
    virtual Stream ShowBingoQuestEventPopup(const std::string& eventId) = 0;
    virtual Stream ShowEventRewardPopup(const Api::BonusReward& bonusReward, CollectAction doOnCollect) = 0;
    virtual Stream ShowBingoHallPopUp(const Api::BingoHallProgressResponse& progress, Action doOnConfirm) = 0;
    virtual Stream ShowBingoHallAgentPopUp() = 0;
    virtual Stream ShowBingoHallRewardPopUp(const Api::BonusReward& bonusReward,
                                            CollectAction doOnCollect) = 0;
    virtual Stream ShowBingoHallRewardClaimPopUp(const Api::BingoHallCodeResponse& code,
                                                 Action doOnClose) = 0;
    virtual Stream ShowBingoHallRewardClaimedPopUp(const Api::BonusReward& bonusReward,
                                                   CollectAction doOnCollect) = 0;
    virtual Stream ShowGoldenBallDropPopUp(Action doOnClose) = 0;
    virtual Stream ShowGoldenBallEventFinishedPopUp(const Api::BonusReward& rewardData,
                                                    CollectAction doOnCollect) = 0;
    virtual Stream ShowPullTabPartyPopUp(Action doOnClose) = 0;
};

}  // namespace Tovak::Application
