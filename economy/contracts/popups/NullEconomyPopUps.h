/*
 * Answers the economy's pop-up requests without any view or gatekeeper. The class holds no state:
 * each override leaves its arguments unused and returns the stream made by one private helper, so
 * calls may come in any order and as often as wanted. Code that chains its next step to a pop-up's
 * stream therefore goes on instead of waiting for a view.
 */
#pragma once

#include "economy/contracts/popups/IEconomyPopUps.h"

namespace Tovak::Application {

// The economy's pop-ups where the economy is not handed in: each request answers as if its pop-up had been
// shown and closed at once; no action it is given is run.
class NullEconomyPopUps final : public IEconomyPopUps {
public:
    Stream ShowRoundRewardPopUp(const Api::RoundReward&, CollectAction) override { return Shown(); }
    Stream ShowLevelUpPopUp(const Api::BonusReward&, CollectAction) override { return Shown(); }
    Stream ShowLogInRewardPopUp(const Api::BonusReward&, CollectAction) override { return Shown(); }
    Stream ShowCalendarBonusPopUp(const Api::BonusReward&, CollectAction) override { return Shown(); }
    Stream ShowCalendarBonusRewardPopUp(const Api::BonusReward&, CollectAction) override { return Shown(); }
    Stream ShowAutoDaubUnlockedPopUp(CollectAction) override { return Shown(); }
    Stream ShowDailyBonusRewardPopUp(const RewardItems&, CollectAction) override { return Shown(); }
    Stream ShowGenericRewardPopUp(const Api::BonusReward&, CollectAction) override { return Shown(); }
    Stream ShowDeepLinkRewardPopUp(const Api::BonusReward&, CollectAction) override { return Shown(); }
    Stream ShowFriendInviterRewardPopUp(const Api::BonusReward&, CollectAction) override { return Shown(); }
    Stream ShowFriendInviteeRewardPopUp(const Api::BonusReward&, CollectAction) override { return Shown(); }
    Stream ShowEmailVerificationRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown();
    }
    // None of the three actions runs, the closing one included, so a caller that must go on here
    // has to continue from the stream.
    Stream ShowCrmPopUp(const Api::CRMPopup&, Action, Action, Action) override { return Shown(); }
    // The yield comes without the inventory refresh that the interface describes, so the caller
    // finds the inventory as it was.
    Stream ShowStoreCongratsPopUp(Framework::StoreType, std::shared_ptr<const IStoreItem<IStoreCustomData>>,
                                  std::shared_ptr<const IPurchaseResult>) override {
        return Shown();
    }
    Stream ShowWebStoreCongratsPopUp(const Api::BonusReward&, CollectAction) override { return Shown(); }
    Stream ShowSlotRoomBonusRoundRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown();
    }
    Stream ShowSpecialOfferPopUp(const std::string&) override { return Shown(); }
    Stream ShowSoftUpdateRewardPopUp(const Api::BonusReward&, CollectAction) override { return Shown(); }
    Stream ShowWelcomeBonusPopUp() override { return Shown(); }
    Stream ShowStudioGameRewardPopUp(const Api::BonusReward&, CollectAction) override { return Shown(); }
    Stream ShowWheelGameRewardPopUp(const Api::BonusReward&, CollectAction) override { return Shown(); }
    Stream ShowEggReceivedPopup(const Api::BonusReward&, CollectAction) override { return Shown(); }
    // The item id is not looked at, so an id outside the three the interface names is answered
    // like the rest.
    Stream ShowNotEnoughFundsPopUp(Api::ItemId, std::int64_t) override { return Shown(); }
    Stream ShowChainOfferPopup(const Api::PopupChainOffer&, Action, Action) override { return Shown(); }
    Stream ShowPremiumDailyBonusMegaRewardPopup(const Api::BonusReward&, CollectAction) override {
        return Shown();
    }

private:
    // One unit and then completion. A stream that completed without a value would not run a
    // continuation that waits for one.
    static Stream Shown() { return Rx::Observable<>::ReturnUnit(); }
};

}  // namespace Tovak::Application
