#pragma once

#include <memory>
#include <string>

#include "framework/popups/APopUpOpener.h"
#include "liveops/contracts/popups/ILiveOpsPopUps.h"
#include "platform/di/Declarations.h"

namespace Tovak::Application {

// The live-ops pop-ups' opener on the one gatekeeper, each from the template at its address
// (LiveOpsPopUpAddresses), filled with what its caller gave; until live-ops registers its views there, a
// request fails, logged, as any pop-up whose view is missing. Main thread only.
class LiveOpsPopUpService final : public Framework::APopUpOpener, public ILiveOpsPopUps {
public:
    using Action = ILiveOpsPopUps::Action;
    using CollectAction = ILiveOpsPopUps::CollectAction;
    using Stream = ILiveOpsPopUps::Stream;
    using Interfaces = Di::Interfaces<ILiveOpsPopUps>;
    using Dependencies = Di::Dependencies<Framework::IOverlayPopUpViewModel>;

    explicit LiveOpsPopUpService(std::shared_ptr<Framework::IOverlayPopUpViewModel> gatekeeper)
        : APopUpOpener(std::move(gatekeeper)) {}

    Stream ShowEventPopup(const std::string& eventId) override;
    Stream ShowItemCollectionEventPopup(const std::string& eventId) override;
    Stream ShowAnimalCollectionEventPopup(const std::string& eventId) override;
    Stream ShowBingoQuestEventPopup(const std::string& eventId) override;
    Stream ShowEventRewardPopup(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowBingoHallPopUp(const Api::BingoHallProgressResponse& progress, Action doOnConfirm) override;
    Stream ShowBingoHallAgentPopUp() override;
    Stream ShowBingoHallRewardPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowBingoHallRewardClaimPopUp(const Api::BingoHallCodeResponse& code, Action doOnClose) override;
    Stream ShowBingoHallRewardClaimedPopUp(const Api::BonusReward& bonusReward,
                                           CollectAction doOnCollect) override;
    Stream ShowGoldenBallDropPopUp(Action doOnClose) override;
    Stream ShowGoldenBallEventFinishedPopUp(const Api::BonusReward& rewardData,
                                            CollectAction doOnCollect) override;
    Stream ShowPullTabPartyPopUp(Action doOnClose) override;
};

}  // namespace Tovak::Application
