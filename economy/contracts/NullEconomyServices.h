#pragma once

#include "economy/contracts/ICrmTriggerService.h"
#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/ISpecialOfferViewModel.h"

namespace Tovak::Application {

// Bound until the economy is built: streams complete at once, questions answer false or none, the rest
// does nothing (the CRM model keeps the start time it is given).
class NullCrmViewModel final : public ICrmViewModel {
public:
    void TriggerCrmPopup(Api::CRMPopupTrigger) override {}
    bool AnyPopupTriggeredInLocation(Api::GameLocation) const override { return false; }
    Rx::Observable<Rx::Unit> ShowCrmPopup(Api::GameLocation) override {
        return Rx::Observable<>::ReturnUnit();
    }
    std::vector<std::string> GetRateShowCampaignIds() const override { return {}; }
    Core::DateTime RoundStartTime() const override { return roundStartTime_; }
    void SetRoundStartTime(Core::DateTime roundStartTime) override { roundStartTime_ = roundStartTime; }
    void ActivateDeepLinkCrmPopup(std::string) override {}
    Rx::Observable<Rx::Unit> UpdateCrmPopupsData() override { return Rx::Observable<>::ReturnUnit(); }
    void TriggerDeepLinkCrmPopup() override {}
    Core::Event<>& PushFirstOptIn() override { return pushFirstOptIn_; }
    Core::Event<>& PushOptIn() override { return pushOptIn_; }

private:
    Core::DateTime roundStartTime_;
    Core::Event<> pushFirstOptIn_;
    Core::Event<> pushOptIn_;
};

class NullCrmTriggerService final : public ICrmTriggerService {
public:
    void TriggerCrmPopup(Api::CRMPopupTrigger) override {}
};

class NullRewardViewModel final : public IRewardViewModel {
public:
    Rx::Observable<Rx::Unit> FetchRewards() override { return Done(); }
    int GetPendingLevelUpCount() const override { return 0; }
    Rx::Observable<Rx::Unit> ShowPendingLevelUpRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingRoundRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingCollectionRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingStudioRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingLeagueChangeRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingLeagueCompleteRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingWheelGameRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingBingoHallMilestoneRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingBingoHallPullTabRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingWildEggReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingGoldenBallEventFinishReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingEventRewards(bool) override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingDeepLinkRewards() override { return Done(); }
    bool IsFacebookRewardAvailable() const override { return false; }
    Rx::Observable<Rx::Unit> ShowPendingLogInRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingReferralLoginRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingGenericRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowSoftUpdateReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingMomentsPackPurchased() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingEggOpenedReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingWildEggOpenedReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingPremiumDailyBonusMegaReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingSlotRoomBonusRoundReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingLogInBonusRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingCalendarRewards(bool) override { return Done(); }

private:
    static Rx::Observable<Rx::Unit> Done() { return Rx::Observable<>::ReturnUnit(); }
};

class NullSpecialOfferViewModel final : public ISpecialOfferViewModel {
public:
    void CardPackagePurchased() override {}
    void SetOffer(std::string) override {}
    bool IsOfferReady(const std::string&) const override { return false; }
    bool IsOfferPurchased(const std::string&) const override { return false; }
    Rx::Observable<Rx::Unit> OpenPopup(const std::string&) override { return Rx::Observable<>::ReturnUnit(); }
};

}  // namespace Tovak::Application
