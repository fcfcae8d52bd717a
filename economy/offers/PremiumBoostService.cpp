/*
 * Turns the boost part of the daily-bonus answers into the state the getters return, and the
 * boost's end time into a timed change event. Data comes in through the DataChanged handler, is
 * copied, and ends in the argument-free UpdateState, which arms the timer for a running boost and
 * raises the event. A purchase writes no field here: it requests the daily bonus again, and the
 * handler takes up what that brings. The product id is kept in StoreConfig rather than in a field
 * of the service.
 */
#include "economy/offers/PremiumBoostService.h"

#include <algorithm>
#include <utility>

#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IDailyBonusService.h"
#include "economy/contracts/IPurchaseResult.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/IStoreItem.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/NoRewardItems.h"
#include "economy/contracts/store/StoreConfig.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "protocol/IDailyBonusData.h"
#include "protocol/common/CRMPopup.pb.h"
#include "protocol/common/PremiumDailyBonusBoostData.pb.h"

namespace Tovak::Application {

using Framework::Log;

PremiumBoostService::PremiumBoostService(std::shared_ptr<ICrmViewModel> crm,
                                         std::shared_ptr<IDailyBonusService> dailyBonus,
                                         std::shared_ptr<IRewardViewModel> rewards,
                                         std::shared_ptr<IStoreViewModel> store,
                                         std::shared_ptr<Framework::ITransparentLoadingScreenService> loading)
    : crm_(std::move(crm)),
      dailyBonus_(std::move(dailyBonus)),
      rewards_(std::move(rewards)),
      store_(std::move(store)),
      loading_(std::move(loading)),
      endTime_(Framework::LifeSpan::Zero()) {}

PremiumBoostService::~PremiumBoostService() {
    CancelUpdateState();
}

void PremiumBoostService::Initialize() {
    ADisposableService::Initialize();
    popupInvalidated_ = crm_->PopupInvalidated().Connect(
        [this](const Api::CRMPopup& popup) { return IsPopupInvalidated(popup); });
    dataChanged_ = dailyBonus_->DataChanged().Connect(
        [this](const Api::IDailyBonusData& data, bool collected) { UpdateState(data, collected); });
    purchaseCompleted_ = store_->PurchaseCompleted().Connect(
        [this](bool success, std::shared_ptr<const IPurchaseResult> result) {
            OnPurchaseCompleted(success, result);
        });
}

void PremiumBoostService::Dispose() {
    // The token dies first, so a timer callback that still arrives returns before it touches
    // pendingUpdate_ or the listeners.
    alive_.Kill();
    CancelUpdateState();
    ADisposableService::Dispose();
    popupInvalidated_.Disconnect();
    dataChanged_.Disconnect();
    purchaseCompleted_.Disconnect();
}

void PremiumBoostService::Track(Rx::Disposable subscription) {
    if (DisposeWithService) {
        DisposeWithService->Add(std::move(subscription));
    }
}

bool PremiumBoostService::IsActive() const {
    // The server's flag stays true after the end time has passed, because the timer changes no
    // field. The end check is what turns the boost off between two answers.
    return isEnabled_ && isActive_ && !IsEnded();
}

const std::string& PremiumBoostService::ProductId() const {
    return StoreConfig::PremiumDailyBonusBoostOffer();
}

const google::protobuf::RepeatedPtrField<Api::RewardItem>& PremiumBoostService::Payout() const {
    // The reference points into data_, which the next answer with boost data replaces, so callers
    // must not keep it past that. The same holds for the pointer from Unlockable.
    return data_ ? data_->payout() : NoRewardItems();
}

const Api::Unlockable* PremiumBoostService::Unlockable() const {
    return data_ && data_->has_unlockable() ? &data_->unlockable() : nullptr;
}

float PremiumBoostService::Progress01() const {
    // A maximum of 0 would divide by zero. Otherwise 3 of 7 gives about 0.43, and 9 of 7 is held
    // at 1.
    if (maxProgress_ == 0) {
        return 0;
    }
    return std::clamp(static_cast<float>(progress_) / static_cast<float>(maxProgress_), 0.0F, 1.0F);
}

void PremiumBoostService::UpdateState(const Api::IDailyBonusData& data, bool collected) {
    // The running timer belongs to the previous end time. Without boost data nothing below arms a
    // new one, and isEnabled_ alone switches the boost off while the other fields keep their last
    // values.
    CancelUpdateState();
    const Api::PremiumDailyBonusBoostData* boost = data.PremiumBoostData();
    isEnabled_ = boost != nullptr;
    if (boost != nullptr) {
        data_ = std::make_shared<const Api::PremiumDailyBonusBoostData>(*boost);
        isActive_ = boost->is_active();
        if (boost->product_id().empty()) {
            // An empty id would make every product an offer of the boost's kind.
            Log::Warn("Premium boost data without a product id; the boost keeps '" + ProductId() + "'");
        } else {
            StoreConfig::SetPremiumDailyBonusBoostOffer(boost->product_id());
        }
        progress_ = boost->progress();
        maxProgress_ = boost->max_progress();
        // A text that does not parse leaves the earlier end time in place.
        if (const auto end = Framework::DateTimeUtils::TryParseFromIso(boost->end_time())) {
            endTime_ = Framework::LifeSpan(*end);
        }
        // The streak check reads the progress fields, so it has to follow their assignment. A
        // plain fetch with the same numbers does not show the reward.
        if (collected) {
            CheckStreakCompleted();
        }
    }
    UpdateState();
}

void PremiumBoostService::UpdateState() {
    if (isEnabled_ && isActive_ && !IsEnded()) {
        UpdateStateDelayed(endTime_.TimeLeft());
    }
    stateChanged_.RaiseSafe();
}

void PremiumBoostService::UpdateStateDelayed(Core::TimeSpan delay) {
    CancelUpdateState();
    // Game time on the frame loop; when it runs ahead of the real end, the update schedules another wait.
    pendingUpdate_ =
        Rx::Observable<>::Timer(delay, Core::TimeKind::Scaled)
            .Subscribe(
                [this, alive = alive_.Token()](std::int64_t) {
                    if (!alive) {
                        return;
                    }
                    // The handle leaves the field before UpdateState runs. Otherwise a new wait
                    // would go through CancelUpdateState and dispose the subscription whose
                    // callback is still running.
                    Rx::Disposable done = std::move(*pendingUpdate_);
                    pendingUpdate_.reset();
                    UpdateState();
                },
                [](std::exception_ptr error) { Log::Error("Premium boost update failed", error); });
}

void PremiumBoostService::CancelUpdateState() {
    if (pendingUpdate_) {
        // The field is emptied before the disposal, so code reached from Dispose finds no pending
        // update and cannot dispose the handle a second time.
        Rx::Disposable pending = std::move(*pendingUpdate_);
        pendingUpdate_.reset();
        pending.Dispose();
    }
}

void PremiumBoostService::CheckStreakCompleted() {
    if (progress_ < maxProgress_) {
        return;
    }
    // The fetch has to finish before the pending reward is shown; if it fails, the showing is
    // skipped and the error logged. The continuation holds the rewards view model itself and needs
    // nothing from this service.
    Track(rewards_->FetchRewards()
              .ContinueWith([rewards = rewards_](Rx::Unit) {
                  return rewards->ShowPendingPremiumDailyBonusMegaReward();
              })
              .Subscribe([](Rx::Unit) {},
                         [](std::exception_ptr error) { Log::Error("Mega reward failed", error); }, [] {}));
}

void PremiumBoostService::OnPurchaseCompleted(bool success,
                                              const std::shared_ptr<const IPurchaseResult>& result) {
    // Failed purchases and those of other products end here, before the waiting indicator is
    // switched on.
    if (!isEnabled_ || !success || !result || result->Id() != ProductId()) {
        return;
    }
    loading_->SetWaitingActivityActive(true);
    // The indicator goes however the refresh ends.
    Track(dailyBonus_->GetDailyBonusInfo(0)
              .Finally([loading = loading_] { loading->SetWaitingActivityActive(false); })
              .Subscribe([](Rx::Unit) {},
                         [](std::exception_ptr error) {
                             Log::Error("Daily bonus refresh after the premium boost purchase failed", error);
                         },
                         [] {}));
}

bool PremiumBoostService::IsPopupInvalidated(const Api::CRMPopup& popup) const {
    if (!popup.has_button() || popup.button().action() != Api::purchase_store_item ||
        popup.button().action_data().empty()) {
        return false;
    }
    // The button names a store bundle, so it is resolved to its item before the ids are compared.
    // A bundle that is not found leaves the pop-up alone.
    const auto item = store_->GetStoreBundleItem(popup.button().action_data());
    if (!item || item->Id() != ProductId()) {
        return false;
    }
    // With the feature on and the server's flag still true, an end time in the past gives false,
    // so the pop-up may sell the boost again.
    return !isEnabled_ || (isActive_ && !IsEnded());
}

}  // namespace Tovak::Application
