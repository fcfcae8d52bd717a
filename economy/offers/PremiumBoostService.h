#pragma once

#include <memory>
#include <optional>
#include <string>

#include "economy/contracts/IPremiumBoostViewModel.h"
#include "framework/ADisposableService.h"
#include "platform/core/Event.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Api {
class CRMPopup;
class IDailyBonusData;
class PremiumDailyBonusBoostData;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class ITransparentLoadingScreenService;
}  // namespace Tovak::Framework

namespace Tovak::Application {

class ICrmViewModel;
class IDailyBonusService;
class IPurchaseResult;
class IRewardViewModel;
class IStoreViewModel;

// The premium boost as every daily-bonus answer describes it. It never grants the boost itself: after the
// store has validated a purchase of the boost's product it fetches the daily bonus again, whose answer
// brings the new state. A running boost turns back into an offer when its end time passes, without new
// data. It vetoes CRM pop-ups that sell the boost while the feature is off or a bought boost runs, and
// shows the mega reward when a collection completes the streak. Main thread only.
class PremiumBoostService final : public Framework::ADisposableService, public IPremiumBoostViewModel {
public:
    using Interfaces = Di::Interfaces<IPremiumBoostViewModel>;
    using Dependencies = Di::Dependencies<ICrmViewModel, IDailyBonusService, IRewardViewModel,
                                          IStoreViewModel, Framework::ITransparentLoadingScreenService>;

    PremiumBoostService(std::shared_ptr<ICrmViewModel> crm, std::shared_ptr<IDailyBonusService> dailyBonus,
                        std::shared_ptr<IRewardViewModel> rewards, std::shared_ptr<IStoreViewModel> store,
                        std::shared_ptr<Framework::ITransparentLoadingScreenService> loading);
    ~PremiumBoostService() override;

    void Initialize() override;
    void Dispose() override;

    Core::Event<>& StateChanged() override { return stateChanged_; }
    bool IsEnabled() const override { return isEnabled_; }
    bool IsActive() const override;
    const std::string& ProductId() const override;
    const google::protobuf::RepeatedPtrField<Api::RewardItem>& Payout() const override;
    const Api::Unlockable* Unlockable() const override;
    int Progress() const override { return progress_; }
    int MaxProgress() const override { return maxProgress_; }
    float Progress01() const override;
    const Framework::LifeSpan& EndTime() const override { return endTime_; }
    bool IsEnded() const override { return endTime_.Expired(); }

    // The CRM veto: true for a pop-up that sells the boost when it should not be sold now.
    bool IsPopupInvalidated(const Api::CRMPopup& popup) const;
    // Takes over a daily-bonus answer (a collection's when collected).
    void UpdateState(const Api::IDailyBonusData& data, bool collected);
    // Schedules the end of a running boost, then tells the listeners.
    void UpdateState();
    void CancelUpdateState();
    bool IsUpdatePending() const { return pendingUpdate_.has_value(); }
    void OnPurchaseCompleted(bool success, const std::shared_ptr<const IPurchaseResult>& result);

private:
    void CheckStreakCompleted();
    void UpdateStateDelayed(Core::TimeSpan delay);
    void Track(Rx::Disposable subscription);

    std::shared_ptr<ICrmViewModel> crm_;
    std::shared_ptr<IDailyBonusService> dailyBonus_;
    std::shared_ptr<IRewardViewModel> rewards_;
    std::shared_ptr<IStoreViewModel> store_;
    std::shared_ptr<Framework::ITransparentLoadingScreenService> loading_;

    Core::Event<> stateChanged_;
    bool isEnabled_ = false;
    bool isActive_ = false;
    // The latest boost data the server sent; null before the first.
    std::shared_ptr<const Api::PremiumDailyBonusBoostData> data_;
    int progress_ = 0;
    int maxProgress_ = 0;
    Framework::LifeSpan endTime_;
    std::optional<Rx::Disposable> pendingUpdate_;
    Core::EventConnection popupInvalidated_;
    Core::EventConnection dataChanged_;
    Core::EventConnection purchaseCompleted_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
