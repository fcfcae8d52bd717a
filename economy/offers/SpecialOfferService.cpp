/*
 * Decides when a special offer's pop-up may open, from low balances seen this session and from
 * counters in the device's preferences. SetOffer gives a rule its store item; balance and
 * inventory changes then mark rules as ready, and IsOfferReady repeats those comparisons with the
 * current values. OpenPopup looks at the counters alone, and OpenOffer moves them on before it
 * shows the pop-up. The purchase flag comes from the API's starter pack state, from
 * SetOfferPurchased or from ApplyOfferPurchase. Initialize empties the list of rules, so offers
 * have to be set after it.
 */
#include "economy/offers/SpecialOfferService.h"

#include <fmt/format.h>

#include "economy/contracts/IStoreItem.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "economy/contracts/store/IStoreCustomData.h"
#include "economy/contracts/store/StoreConfig.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "platform/engine/storage/PreferencesStore.h"

namespace Tovak::Application {

using Framework::Log;
using Stream = Rx::Observable<Rx::Unit>;

SpecialOfferService::OfferRule::OfferRule(std::string id,
                                          std::shared_ptr<Engine::PreferencesStore> preferences)
    : id_(std::move(id)), preferences_(std::move(preferences)) {}

int SpecialOfferService::OfferRule::FirstTimeRounds() const {
    return StoreItem ? StoreItem->CustomData().FirstTimeRounds() : -1;
}
int SpecialOfferService::OfferRule::NextTimeRounds() const {
    return StoreItem ? StoreItem->CustomData().NextTimeRounds() : -1;
}
int SpecialOfferService::OfferRule::ShowTimes() const {
    return StoreItem ? StoreItem->CustomData().ShowTimes() : -1;
}
int SpecialOfferService::OfferRule::MinCoins() const {
    // The -1 keeps an offer without a store item from becoming ready through its coins, since a
    // balance of 0 or more is never at or below it. The credit and booster limits work the same
    // way.
    return StoreItem ? StoreItem->CustomData().MinCoins() : -1;
}
int SpecialOfferService::OfferRule::MinBingoCredits() const {
    return StoreItem ? StoreItem->CustomData().MinBingoCredits() : -1;
}
int SpecialOfferService::OfferRule::MinBoosters() const {
    return StoreItem ? StoreItem->CustomData().MinBoosters() : -1;
}

int SpecialOfferService::OfferRule::GetShowTimes() const {
    if (!StoreItem || !preferences_) {
        return 0;
    }
    // The count is kept per offer id, unlike the rounds, which share one key.
    return preferences_->GetInt(id_ + ShowTimesSuffix, 0);
}

void SpecialOfferService::OfferRule::SetShowTimes(int count) {
    if (StoreItem && preferences_) {
        preferences_->SetInt(id_ + ShowTimesSuffix, count);
    }
}

SpecialOfferService::SpecialOfferService(std::shared_ptr<IStoreViewModel> store,
                                         std::shared_ptr<Framework::IInventoryViewModel> inventory,
                                         std::shared_ptr<Net::IApplicationApiService> api,
                                         std::shared_ptr<IEconomyPopUps> popUps,
                                         std::shared_ptr<Engine::PreferencesStore> preferences)
    : store_(std::move(store)),
      inventory_(std::move(inventory)),
      api_(std::move(api)),
      popUps_(std::move(popUps)),
      preferences_(std::move(preferences)) {}

SpecialOfferService::~SpecialOfferService() = default;

void SpecialOfferService::Initialize() {
    AService::Initialize();
    offers_.clear();
    const auto alive = alive_.Token();
    DisposeWithService->Add(inventory_->Coins().Subscribe([this, alive](std::int64_t value) {
        if (alive) {
            CoinsChanged(value);
        }
    }));
    DisposeWithService->Add(inventory_->BingoCredits().Subscribe([this, alive](std::int64_t value) {
        if (alive) {
            BingoCreditsChanged(value);
        }
    }));
    inventoryChanged_ = inventory_->InventoryChanged().Connect([this] { OnInventoryChanged(); });
    authorized_ = api_->OnAPIAuthorized().Connect([this] { OnAuthorized(); });
    // The authorization may have happened before the handler was connected, so the purchase state
    // is also read once directly.
    OnAuthorized();
}

void SpecialOfferService::Dispose() {
    // Killing the token first makes the two balance callbacks ignore a value that still arrives
    // during the teardown.
    alive_.Kill();
    inventoryChanged_.Disconnect();
    authorized_.Disconnect();
    AService::Dispose();
}

void SpecialOfferService::OnAuthorized() {
    if (api_->StarterPackPurchased()) {
        // This can add the rule before SetOffer is called for it. The rule then has its purchase
        // flag but no store item yet.
        SetOfferPurchased(std::string(StoreConfig::StarterPackOffer), 1);
    }
}

SpecialOfferService::OfferRule* SpecialOfferService::Find(const std::string& offerId) {
    for (auto& [id, rule] : offers_) {
        if (id == offerId) {
            // The rules are held by unique_ptr, so this pointer stays valid when the vector grows.
            // It ends when Initialize clears the list.
            return rule.get();
        }
    }
    return nullptr;
}

const SpecialOfferService::OfferRule* SpecialOfferService::FindRule(const std::string& offerId) const {
    for (const auto& [id, rule] : offers_) {
        if (id == offerId) {
            return rule.get();
        }
    }
    return nullptr;
}

SpecialOfferService::OfferRule& SpecialOfferService::FindOrAdd(const std::string& offerId) {
    if (OfferRule* rule = Find(offerId)) {
        return *rule;
    }
    offers_.emplace_back(offerId, std::make_unique<OfferRule>(offerId, preferences_));
    return *offers_.back().second;
}

void SpecialOfferService::SetOffer(std::string offerId) {
    OfferRule& rule = FindOrAdd(offerId);
    // Just the store item is replaced. A rule that already exists keeps its purchased and ready
    // flags, so setting an offer again does not forget a purchase.
    rule.StoreItem = store_->GetStoreOfferItem(offerId);
}

void SpecialOfferService::SetOfferPurchased(const std::string& offerId, int value) {
    // This sets the flag without raising OfferPurchased, and a value of 0 or less takes the flag
    // back. ApplyOfferPurchase is the path that tells listeners.
    FindOrAdd(offerId).IsPurchased = value > 0;
}

void SpecialOfferService::CoinsChanged(std::int64_t value) {
    // The field starts at -1, which stands for no balance received yet.
    const std::int64_t previous = coins_;
    coins_ = value;
    // The first balance of the session is only recorded.
    if (previous == -1) {
        return;
    }
    for (auto& [id, rule] : offers_) {
        // Readiness is set here and not taken back when the balance recovers. With a limit of 50,
        // a drop from 100 to 40 makes the offer ready, and it stays ready at 500.
        if (coins_ <= rule->MinCoins()) {
            rule->IsReady = true;
        }
    }
}

void SpecialOfferService::BingoCreditsChanged(std::int64_t value) {
    const std::int64_t previous = bingoCredits_;
    bingoCredits_ = value;
    if (previous == -1) {
        return;
    }
    for (auto& [id, rule] : offers_) {
        if (bingoCredits_ <= rule->MinBingoCredits()) {
            rule->IsReady = true;
        }
    }
}

void SpecialOfferService::OnInventoryChanged() {
    boosters_ = inventory_->GetBoosterQuantity();
    for (auto& [id, rule] : offers_) {
        if (boosters_ <= rule->MinBoosters()) {
            rule->IsReady = true;
        }
    }
}

bool SpecialOfferService::IsOfferReady(const std::string& offerId) {
    // An offer may have been set after the last balance change and so never have been compared.
    // Running the three handlers with the current values brings its flag up to date before it is
    // read.
    CoinsChanged(inventory_->Coins().Value());
    BingoCreditsChanged(inventory_->BingoCredits().Value());
    OnInventoryChanged();
    const OfferRule* rule = Find(offerId);
    return rule != nullptr && rule->IsReady;
}

bool SpecialOfferService::IsOfferPurchased(const std::string& offerId) const {
    const OfferRule* rule = FindRule(offerId);
    return rule != nullptr && rule->IsPurchased;
}

int SpecialOfferService::GetRoundsPlayed() const {
    // Without a preferences store the count reads as 0 and writes are dropped, so an offer that
    // asks for at least one round does not open.
    return preferences_ ? preferences_->GetInt(RoundsPlayedKey, 0) : 0;
}

void SpecialOfferService::SetRoundsPlayed(int count) {
    if (preferences_) {
        preferences_->SetInt(RoundsPlayedKey, count);
    }
}

void SpecialOfferService::CardPackagePurchased() {
    SetRoundsPlayed(GetRoundsPlayed() + 1);
}

Stream SpecialOfferService::ApplyOfferPurchase(const std::string& offerId) {
    // Nothing happens until the stream is subscribed. An offer id without a rule completes
    // normally and raises no event.
    return Rx::Observable<>::Defer([this, alive = alive_.Token(), offerId] {
        if (alive) {
            if (OfferRule* rule = Find(offerId)) {
                rule->IsPurchased = true;
                offerPurchased_.RaiseSafe(offerId);
            }
        }
        return Rx::Observable<>::ReturnUnit();
    });
}

Stream SpecialOfferService::OpenPopup(const std::string& offerId) {
    // The counters are read on subscription, not when the stream is made. Readiness and purchase
    // are not looked at here; callers learn those from IsOfferReady and IsOfferPurchased.
    return Rx::Observable<>::Defer([this, alive = alive_.Token(), offerId]() -> Stream {
        if (!alive) {
            return Rx::Observable<>::ReturnUnit();
        }
        OfferRule* rule = Find(offerId);
        if (rule == nullptr) {
            Log::Error("Offer '" + offerId + "' is not initialized.");
            return Rx::Observable<>::ReturnUnit();
        }
        const int rounds = GetRoundsPlayed();
        const int shown = rule->GetShowTimes();
        Log::Info(fmt::format("Offer: next rounds played {0}/{1}/{2}, shown {3}/{4} times", rounds,
                              rule->FirstTimeRounds(), rule->NextTimeRounds(), shown, rule->ShowTimes()));
        // The first showing has its own round limit. With FirstTimeRounds 3, NextTimeRounds 5 and
        // ShowTimes 2, the pop-up opens after 3 rounds, then twice more after 5 rounds each; at a
        // count of 3 the test 2 >= 3 fails and it stays closed.
        if (shown == 0) {
            if (rounds >= rule->FirstTimeRounds()) {
                return OpenOffer(offerId, *rule);
            }
            Log::Debug(
                fmt::format("Offer ignored: first rounds played {0}/{1}", rounds, rule->FirstTimeRounds()));
            return Rx::Observable<>::ReturnUnit();
        }
        // At most ShowTimes + 1 showings in all: the first, then while the count before is at most ShowTimes.
        if (rule->ShowTimes() >= shown && rounds >= rule->NextTimeRounds()) {
            return OpenOffer(offerId, *rule);
        }
        Log::Debug(fmt::format("Offer ignored: next rounds played {0}/{1}, shown {2}/{3} times", rounds,
                               rule->NextTimeRounds(), shown, rule->ShowTimes()));
        return Rx::Observable<>::ReturnUnit();
    });
}

Stream SpecialOfferService::OpenOffer(const std::string& offerId, OfferRule& rule) {
    // The rounds start again for all offers, because they share the one counter. Both counters are
    // written before the pop-up is asked for, so a showing counts even if its stream then fails.
    SetRoundsPlayed(0);
    rule.SetShowTimes(rule.GetShowTimes() + 1);
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::offer_starter_pack_popup);
    return popUps_->ShowSpecialOfferPopUp(offerId);
}

}  // namespace Tovak::Application
