/*
 * Implements the economy's interfaces with fixed answers, so callers can ask, subscribe and buy
 * without testing whether a service exists. Most streams yield one unit and complete, which lets a
 * chained sequence move on to its next step. Result callbacks run inside the call itself and
 * report false, after a test that they are not empty. Events are real members, so handlers can
 * connect, but only the purchase hub and the chain offers raise theirs. Apart from connected
 * handlers and predicates, the round start time is the only thing a caller can change.
 */
#pragma once

#include "economy/contracts/IChainOfferViewModel.h"
#include "economy/contracts/ICrmTriggerService.h"
#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IDailyBonusService.h"
#include "economy/contracts/IInAppService.h"
#include "economy/contracts/IPremiumBoostViewModel.h"
#include "economy/contracts/IPurchaseService.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/ISpecialOfferViewModel.h"
#include "economy/contracts/IStoreService.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/IXsollaService.h"
#include "economy/contracts/IXsollaViewModel.h"
#include "economy/contracts/NoRewardItems.h"

namespace Tovak::Application {

// Bound until the economy is built: streams complete at once, questions answer false or none, the rest
// does nothing (the CRM model keeps the start time it is given).
class NullCrmViewModel final : public ICrmViewModel {
public:
    // The reference points into this object, so it must not be used after the object is gone. No
    // method here raises the event.
    Core::Event<>& PushOptIn() override { return pushOptIn_; }
    Core::Event<>& PushFirstOptIn() override { return pushFirstOptIn_; }
    Core::Event<>& DataUpdated() override { return dataUpdated_; }
    // Predicates can be connected and are kept, but no method of this class asks them, since no
    // pop-up is picked here. The member cannot be copied, which is why it goes out by reference.
    MulticastPredicate<Api::CRMPopup>& PopupInvalidated() override { return popupInvalidated_; }
    // Gives a default-constructed time until SetRoundStartTime has been called, then the last
    // value set.
    Core::DateTime RoundStartTime() const override { return roundStartTime_; }
    void SetRoundStartTime(Core::DateTime roundStartTime) override { roundStartTime_ = roundStartTime; }
    std::vector<Popup> Banners() const override { return {}; }
    // None rather than an empty vector, unlike Banners: callers have to test the optional before
    // they read it. CrmOffers answers the same way.
    std::optional<std::vector<ChainOffer>> EndlessOffers() const override { return std::nullopt; }
    std::optional<std::vector<Popup>> CrmOffers() const override { return std::nullopt; }
    void PurchaseDefaultBanner() override {}
    std::vector<std::string> GetRateShowCampaignIds() const override { return {}; }
    bool AnyPopupTriggeredInLocation(Api::GameLocation) const override { return false; }
    void TriggerCrmPopup(Api::CRMPopupTrigger) override {}
    void ActivateDeepLinkCrmPopup(std::string) override {}
    void TriggerDeepLinkCrmPopup() override {}
    Rx::Observable<Rx::Unit> UpdateCrmPopupsData() override { return Rx::Observable<>::ReturnUnit(); }
    // Yields as if a pop-up had been shown and closed, so a sequence that waits for it goes on.
    // The value therefore does not prove that the player saw anything; the other overloads behave
    // alike.
    Rx::Observable<Rx::Unit> ShowCrmPopup(Api::GameLocation) override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> ShowCrmPopup(const std::string&) override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> ShowCrmPopup(const Api::CRMPopup&, const std::string&) override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> ShowCrmPopupWithoutNotifying(const Api::CRMPopup&) override {
        return Rx::Observable<>::ReturnUnit();
    }

private:
    Core::DateTime roundStartTime_;
    Core::Event<> pushFirstOptIn_;
    Core::Event<> pushOptIn_;
    Core::Event<> dataUpdated_;
    MulticastPredicate<Api::CRMPopup> popupInvalidated_;
};

// Nobody listens: a trigger is lost.
class NullCrmTriggerService final : public ICrmTriggerService {
public:
    Core::Event<Api::CRMPopupTrigger>& PopupTriggered() override { return popupTriggered_; }
    // Does not raise popupTriggered_, so even a handler connected through PopupTriggered hears
    // nothing.
    void TriggerCrmPopup(Api::CRMPopupTrigger) override {}

private:
    Core::Event<Api::CRMPopupTrigger> popupTriggered_;
};

// A reward hub with nothing pending: counts are 0, lookups give null or an empty list, and each
// show is done at once. The class is not final, so a subclass can override a few answers and
// inherit the rest; Done and the count are private, so it has to bring its own stream and property
// for those.
class NullRewardViewModel : public IRewardViewModel {
public:
    bool IsFacebookRewardAvailable() const override { return false; }
    bool HasMomentsPackPurchaseReward() const override { return false; }
    int GetPendingLevelUpCount() const override { return 0; }
    int GetPendingCollectionRewardsCount() const override { return 0; }
    // Null stands for no pending reward, so the result has to be tested before use.
    // GetBonusRewardByRewardId follows the same rule.
    Reward GetPendingSlotRoomBonusRoundReward() const override { return nullptr; }
    // Hands out a read-only view of the member. No method here writes it, so the count stays 0.
    Rx::ReadOnlyReactiveProperty<int> PendingRewardsCount() const override { return pendingRewardsCount_; }
    // Adds no rewards and does not touch the count. A chain that fetches and then shows passes
    // straight through both steps.
    Rx::Observable<Rx::Unit> FetchRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingRoundRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingLevelUpRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingLogInRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingLogInBonusRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingGenericRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingDeepLinkRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowNextPendingFriendInviteReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingEventRewards(bool) override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingCalendarRewards(bool) override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingWheelGameRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingLeagueChangeRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingLeagueCompleteRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingReferralLoginRewards() override { return Done(); }
    Reward GetBonusRewardByRewardId(const std::string&) const override { return nullptr; }
    std::vector<Reward> GetBonusRewardsByType(Api::BonusRewardType) const override { return {}; }
    // Reads neither argument, so a null reward or request makes no difference. The interface lets
    // a failed collection yield too, so callers cannot take the value as proof that something was
    // granted.
    Rx::Observable<Rx::Unit> CollectBonusReward(const Reward&, const Api::CollectRewardsRequest*) override {
        return Done();
    }
    Rx::Observable<Rx::Unit> ShowPendingCollectionRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowSoftUpdateReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingMomentsPackPurchased() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingStudioRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingEggOpenedReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingWildEggReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingWildEggOpenedReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingBingoHallMilestoneRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingBingoHallPullTabRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPartnersTokensConvertReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingSlotRoomBonusRoundReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingGoldenBallEventFinishReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingPremiumDailyBonusMegaReward() override { return Done(); }

private:
    // The one place that decides how this class's streams end. Swapping it for a stream that
    // completes without a value would stall callers that continue on the value.
    static Rx::Observable<Rx::Unit> Done() { return Rx::Observable<>::ReturnUnit(); }
    Rx::ReactiveProperty<int> pendingRewardsCount_{0};
};

// Special offers with no memory: setters drop what they are given, questions answer false, and
// pop-ups finish without opening.
class NullSpecialOfferViewModel final : public ISpecialOfferViewModel {
public:
    Core::Event<const std::string&>& OfferPurchased() override { return offerPurchased_; }
    void SetOffer(std::string) override {}
    // Keeps no record: after SetOfferPurchased(id, 1), where a value above 0 means bought,
    // IsOfferPurchased(id) still answers false.
    void SetOfferPurchased(const std::string&, int) override {}
    bool IsOfferReady(const std::string&) override { return false; }
    bool IsOfferPurchased(const std::string&) const override { return false; }
    void CardPackagePurchased() override {}
    // Keeps the interface's promise of one value in any case, so a purchase flow waiting on it can
    // finish. OfferPurchased is not raised, as no offer is registered.
    Rx::Observable<Rx::Unit> ApplyOfferPurchase(const std::string&) override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> OpenPopup(const std::string&) override { return Rx::Observable<>::ReturnUnit(); }

private:
    Core::Event<const std::string&> offerPurchased_;
};

// No platform store: not initialised, nothing to buy or restore.
class NullInAppService final : public IInAppService {
public:
    std::vector<Purchasing::SubscriptionInfo> GetSubscriptions() const override { return {}; }
    std::optional<Purchasing::Product> GetProduct(const std::string&) const override { return std::nullopt; }
    // Always a plain amount without a currency sign, even though GetProduct finds no product for
    // the same id. The text alone does not show that a product exists.
    std::string GetRealMoneyPrice(const std::string&) const override { return "0.00"; }
    void ConfirmPendingPurchase(const Purchasing::Product&) override {}
    bool IsStoreInitialized() const override { return false; }
    bool IsRestorePurchasesSupported() const override { return false; }
    // Drops the items and the purchase handler. The callback runs before this method returns, so
    // the caller's state must be ready beforehand. The test is needed because calling an empty
    // std::function throws.
    void InitializeStore(std::map<std::string, std::shared_ptr<const Api::StoreItem>>,
                         std::function<void(bool)> resultCallback, PurchaseHandler) override {
        if (resultCallback) {
            resultCallback(false);
        }
    }
    // The returned false is the whole answer: neither the purchase handler nor the failure handler
    // is called, so callers must act on the return value.
    bool Purchase(const std::string&, PurchaseHandler,
                  std::function<void(Purchasing::PurchaseFailureReason)>) override {
        return false;
    }
    // Reports failure before returning and hands no purchase to the handler, which is dropped.
    void Restore(PurchaseHandler, std::function<void(bool)> completeCallback) override {
        if (completeCallback) {
            completeCallback(false);
        }
    }
    // Fixed whatever the device is, because the enum has to have some value. Code that branches on
    // the store kind takes the Google Play branch here.
    Purchasing::StoreKind Store() const override { return Purchasing::StoreKind::GooglePlay; }
};

// No web shop: no token comes, nothing opens, and nobody comes back from it.
class NullXsollaService final : public IXsollaService {
public:
    // Completes without a value, unlike the unit streams elsewhere. A step that runs per value,
    // such as opening a page with the token, is skipped, while a completion handler still runs.
    Rx::Observable<Rx::Unit> GenerateToken(const std::string&, const std::string&) override {
        return Rx::Observable<>::Empty<Rx::Unit>();
    }
    void LoadConfig() override {}
    void OpenWebShop() override {}
    Core::Event<>& OnWebstorePurchase() override { return webstorePurchase_; }
    void OpenWebDirectPurchase(const std::string&) override {}

private:
    Core::Event<> webstorePurchase_;
};

// No web shop: nobody comes back from it.
class NullXsollaViewModel final : public IXsollaViewModel {
public:
    void OpenWebShop() override {}
    Core::Event<>& OnWebstorePurchase() override { return webstorePurchase_; }
    void OpenWebDirectPurchase(const std::string&) override {}

private:
    // Separate from the event in NullXsollaService: a handler connected to one object is not
    // connected to the other.
    Core::Event<> webstorePurchase_;
};

// The hub of collected purchases: it passes each one on to the event's handlers.
class NullPurchaseService final : public IPurchaseService {
public:
    Core::Event<std::shared_ptr<const IStoreItem<IStoreCustomData>>>& OnSuccessfulPurchaseCollected()
        override {
        return collected_;
    }
    // This does real work: handlers connected through OnSuccessfulPurchaseCollected receive the
    // item. A null item is not filtered out, so handlers get it as given. The pointer is moved
    // because it is not needed afterwards.
    void TriggerSuccessfulPurchaseCollected(
        std::shared_ptr<const IStoreItem<IStoreCustomData>> item) override {
        collected_.RaiseSafe(std::move(item));
    }

private:
    Core::Event<std::shared_ptr<const IStoreItem<IStoreCustomData>>> collected_;
};

// The boost switched off: never enabled, no payout, ended.
class NullPremiumBoostViewModel final : public IPremiumBoostViewModel {
public:
    Core::Event<>& StateChanged() override { return stateChanged_; }
    bool IsEnabled() const override { return false; }
    bool IsActive() const override { return false; }
    // Returned by reference, so the empty id has to live in a member; a temporary would dangle.
    const std::string& ProductId() const override { return productId_; }
    // The interface wants a reference, so this borrows the shared empty list instead of holding
    // one per object.
    const google::protobuf::RepeatedPtrField<Api::RewardItem>& Payout() const override {
        return NoRewardItems();
    }
    const Api::Unlockable* Unlockable() const override { return nullptr; }
    int Progress() const override { return 0; }
    int MaxProgress() const override { return 0; }
    // A constant instead of Progress divided by MaxProgress, which would be 0 / 0 here. Callers
    // that compute the ratio themselves must allow for a maximum of 0.
    float Progress01() const override { return 0; }
    const Framework::LifeSpan& EndTime() const override { return Framework::LifeSpan::Zero(); }
    bool IsEnded() const override { return true; }

private:
    Core::Event<> stateChanged_;
    std::string productId_;
};

// No chain offers: nothing to take or show.
class NullChainOfferViewModel final : public IChainOfferViewModel {
public:
    Core::Event<>& OnDataChanged() override { return dataChanged_; }
    bool HasEndlessOffers() const override { return false; }
    std::optional<std::vector<ChainOffer>> GetActiveEvents() const override { return std::nullopt; }
    // Yields false as an ordinary value, not as an error, so callers learn of the refused claim in
    // their value handler.
    Rx::Observable<bool> ClaimOffer(const Api::PopupChainOffer&, int) override {
        return Rx::Observable<>::Return(false);
    }
    void ShowChainOfferPopup(const Api::PopupChainOffer&) override {}
    // Stores nothing but still raises the event, so listeners refresh; when they ask
    // GetActiveEvents again they get none.
    void UpdateData(const Api::PopupChainOffer&) override { dataChanged_.RaiseSafe(); }
    void TryShowEggReward() override {}
    Rx::Observable<Rx::Unit> ShowEggRewardPopup() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> UpdateStoreData() override { return Rx::Observable<>::ReturnUnit(); }

private:
    Core::Event<> dataChanged_;
};

// No daily bonus: never ready, never initialized.
class NullDailyBonusService final : public IDailyBonusService {
public:
    // Not raised here, in step with IsInitialized staying false. Work that waits for this event
    // does not start.
    Core::Event<>& OnInitialize() override { return onInitialize_; }
    Core::Event<>& OnDailyBonusShowed() override { return onDailyBonusShowed_; }
    Core::Event<Core::TimeSpan>& OnNextBonusDateReceived() override { return onNextBonusDateReceived_; }
    DataChangedHandler& DataChanged() override { return dataChanged_; }
    Rx::Observable<Rx::Unit> ShowDailyBonus() override { return Rx::Observable<>::ReturnUnit(); }
    bool IsDailyBonusReady() const override { return false; }
    bool IsDailyBonusApplied() const override { return false; }
    bool IsInitialized() const override { return false; }
    // Stays at its initial default span. Whether a bonus can be taken has to be read from
    // IsDailyBonusReady, which is false, and not from this time.
    Rx::ReadOnlyReactiveProperty<Core::TimeSpan> DailyBonusTimeToCollect() const override {
        return timeToCollect_;
    }
    // Completes without raising OnNextBonusDateReceived or DataChanged, so the stream's end brings
    // no new bonus data.
    Rx::Observable<Rx::Unit> GetDailyBonusInfo(int) override { return Rx::Observable<>::ReturnUnit(); }

private:
    Core::Event<> onInitialize_;
    Core::Event<> onDailyBonusShowed_;
    Core::Event<Core::TimeSpan> onNextBonusDateReceived_;
    DataChangedHandler dataChanged_;
    Rx::ReactiveProperty<Core::TimeSpan> timeToCollect_{Core::TimeSpan()};
};

// The store: no catalogue to fetch, and a store that does not initialise.
class NullStoreService final : public IStoreService {
public:
    // Completes normally, as the interface also does on giving up, so a loading phase continues
    // without a catalogue.
    Rx::Observable<Rx::Unit> GetCatalogItems() override { return Rx::Observable<>::ReturnUnit(); }
    // Answers before returning, so a caller that waits for the outcome is not held up. An empty
    // callback is skipped.
    void InitializeStore(std::function<void(bool)> onResult) override {
        if (onResult) {
            onResult(false);
        }
    }
};

// The store's catalogue is empty and ready: nothing is found, nothing is on sale, the store does not open
// and a purchase fails at once.
class NullStoreViewModel final : public IStoreViewModel {
public:
    Core::Event<std::shared_ptr<const IPurchaseResult>>& PendingPurchaseCompleted() override {
        return pendingPurchaseCompleted_;
    }
    PurchaseResultHandler& PurchaseCompleted() override { return purchaseCompleted_; }
    Core::Event<Framework::StoreType, bool>& OnOpen() override { return onOpen_; }
    Core::Event<>& OnInitialized() override { return onInitialized_; }
    Core::Event<>& OnCatalogInitialized() override { return onCatalogInitialized_; }
    // True although the catalogue is empty: OnCatalogInitialized is not raised here, so code that
    // waits for it while this is false would wait forever.
    bool IsCatalogInitialized() const override { return true; }
    bool IsPurchaseInProgress() const override { return false; }
    bool IsInAppPurchaseInProgress() const override { return false; }
    bool IsRestorePurchaseInProgress() const override { return false; }
    const std::string& CatalogName() const override { return catalogName_; }
    bool IsRestorePurchasesSupported() const override { return false; }
    std::shared_ptr<const IStoreItem<IStoreItemData>> ItemScrollTo() const override { return nullptr; }
    // Drops the item, so ItemScrollTo stays null even right after this call.
    void SetItemScrollTo(std::shared_ptr<const IStoreItem<IStoreItemData>>) override {}
    void OpenPopup(Framework::StoreType, bool, std::function<void(bool)> resultCallback) override {
        if (resultCallback) {
            resultCallback(false);
        }
    }
    // Refuses at once with a null result, so callers must check the flag before reading it. The
    // purchase never starts, hence PurchaseCompleted is not raised and IsPurchaseInProgress stays
    // false.
    void Purchase(std::shared_ptr<const IStoreItem<IStoreCustomData>>, bool,
                  PurchaseCallback resultCallback) override {
        if (resultCallback) {
            resultCallback(false, nullptr);
        }
    }
    bool HasOfferIndividualPurchaseLimit(const std::string&) const override { return false; }
    bool HasOfferGlobalPurchaseLimit(const std::string&) const override { return false; }
    // False although both limit questions also answer false: having no limit does not make a
    // bundle available.
    bool IsBundleAvailable(const std::string&) const override { return false; }
    bool GetSale() const override { return false; }
    bool GetSaleByStoreType(Framework::StoreType) const override { return false; }
    void RestorePurchases() override {}
    Rx::Observable<Rx::Unit> GetStoreOffersLimits() override { return Rx::Observable<>::ReturnUnit(); }
    const Api::StoreTimedLimit* GetStoreOfferItemLimit(const std::string&) const override { return nullptr; }
    // Null is the interface's answer for an unknown id, so callers that handle unknown products
    // need no extra case. The bundle and item lookups do the same.
    std::shared_ptr<IStoreItem<IStoreStarterPackOfferData>> GetStoreOfferItem(
        const std::string&) const override {
        return nullptr;
    }
    std::shared_ptr<IStoreItem<IStoreOfferItemData>> GetStoreBundleItem(const std::string&) const override {
        return nullptr;
    }
    std::vector<std::shared_ptr<IStoreItem<IStoreOfferItemData>>> GetStoreBundleItems() const override {
        return {};
    }
    std::shared_ptr<IStoreItem<IStoreItemData>> GetStoreItem(const std::string&, Api::ItemId) const override {
        return nullptr;
    }
    // None means the platform does not offer the product, so there is no price to show.
    std::optional<std::string> GetLocalizedPrice(const std::string&) const override { return std::nullopt; }

private:
    Core::Event<std::shared_ptr<const IPurchaseResult>> pendingPurchaseCompleted_;
    PurchaseResultHandler purchaseCompleted_;
    Core::Event<Framework::StoreType, bool> onOpen_;
    Core::Event<> onInitialized_;
    Core::Event<> onCatalogInitialized_;
    std::string catalogName_;
};

}  // namespace Tovak::Application
