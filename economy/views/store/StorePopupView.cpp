/*
 * Runs the store pop-up: its tabs, balances, analytics and the way a purchase goes from button to
 * congratulation. Toggles and panels share one index, the numeric StoreType, so a tab, its panel
 * and its analytics row are matched through IndexOf. Open takes the pop-up lock and may schedule a
 * tab switch; Close or destruction gives the lock back. A buy event from a panel enters ItemBuy,
 * which blocks that panel until the purchase fails or its congratulation has reported. Event
 * connections live in connections_, timers and requests in subscriptions_, and both are released
 * in OnDestroy.
 */
#include "economy/views/store/StorePopupView.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "bingo/contracts/ILuckyDaubService.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "economy/contracts/store/StoreConfig.h"
#include "economy/views/store/StoreOfferView.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/AudioItem.h"
#include "framework/formatting/NumberFormat.h"
#include "framework/logging/Log.h"
#include "framework/utils/NumericUtils.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {
namespace {

using Framework::AnalyticsHook;
using Framework::StoreType;

struct TabRow {
    StoreType type;
    std::string_view placement;
    AnalyticsHook hook;
};

// A tab without a row, such as LuckyCoins, sends no tab event and leaves the previous placement in
// the context.
constexpr TabRow TabRows[] = {
    {StoreType::Offers, "store_offers", AnalyticsHook::offers_tab_open},
    {StoreType::BingoCredits, "store_credits", AnalyticsHook::credits_tab_open},
    {StoreType::PowerUps, "store_power_ups", AnalyticsHook::power_up_tab_open},
    {StoreType::Packs, "store_packs", AnalyticsHook::pack_tab_open},
    {StoreType::AutoDaubs, "store_daub_hints", AnalyticsHook::daub_hint_tab_open},
    {StoreType::Coins, "store_coins", AnalyticsHook::coins_tab_open},
};

// Each tab's analytics event goes out at most this many times on a device.
constexpr int TabEventLimit = 20;

// The enum's numeric value is the position in _stores and _toggles, so the scene lists must follow
// the enum's order. A value beyond a list has to be caught by the caller's size check.
constexpr std::size_t IndexOf(StoreType type) {
    return static_cast<std::size_t>(type);
}

Framework::AnalyticsValue ContextValue(std::string_view key, Framework::AnalyticsValue fallback) {
    // An unset key gives the fallback; a set one is converted from whichever type the variant
    // holds, so the result need not have the fallback's type.
    const std::optional<Logging::PropertyValue> value = Logging::GlobalContext::Get(key);
    if (!value) {
        return fallback;
    }
    return std::visit([](const auto& held) { return Framework::AnalyticsValue(held); }, *value);
}

}  // namespace

void StorePopupView::Init(std::shared_ptr<IStoreViewModel> storeViewModel,
                          std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                          Di::Optional<ISpecialOfferViewModel> specialOfferViewModel,
                          std::shared_ptr<Framework::IOverlayPopUpViewModel> overlayPopUpViewModel,
                          std::shared_ptr<IEconomyPopUps> economyPopUps,
                          Di::Optional<IMomentsViewModel> momentsViewModel,
                          Di::Optional<BingoClient::ILuckyDaubService> luckyDaubService) {
    _storeViewModel = std::move(storeViewModel);
    _inventoryViewModel = std::move(inventoryViewModel);
    _specialOfferViewModel = std::move(specialOfferViewModel);
    _overlayPopUpViewModel = std::move(overlayPopUpViewModel);
    _economyPopUps = std::move(economyPopUps);
    _momentsViewModel = std::move(momentsViewModel);
    _luckyDaubService = std::move(luckyDaubService);
}

void StorePopupView::OnStart() {
    APopUpView::OnStart();
    _isStarted = true;
    connections_->push_back(_storeViewModel->PendingPurchaseCompleted().Connect(
        [this](std::shared_ptr<const IPurchaseResult> purchase) { OnPendingItemBought(purchase); }));
    connections_->push_back(_inventoryViewModel->InventoryChanged().Connect([this] { UpdateInventory(); }));
    for (std::size_t i = 0; i < _stores.size(); ++i) {
        StoreView* panel = _stores[i].Get();
        if (panel == nullptr) {
            continue;
        }
        // This type stays switched off: its panel is hidden and gets no buy handler, and its
        // toggle below is treated alike.
        if (i == IndexOf(StoreType::DiveVoded)) {
            panel->Object().SetActive(false);
            continue;
        }
        connections_->push_back(panel->OnItemBuy().Connect([this](StoreItemView& item) { ItemBuy(item); }));
        panel->Object().SetActive(i == 0);
    }
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        Engine::Toggle* toggle = _toggles[i].Get();
        if (toggle == nullptr) {
            continue;
        }
        if (i == IndexOf(StoreType::DiveVoded)) {
            toggle->Object().SetActive(false);
            continue;
        }
        // Needs both the optional service and its enabled flag; without the service the tab is
        // hidden. It is decided here, at start, and not again in Open.
        if (i == IndexOf(StoreType::LuckyCoins)) {
            toggle->Object().SetActive(_luckyDaubService != nullptr && _luckyDaubService->IsLuckyDaubEnabled());
        }
        // i is captured by value, as the handler runs after the loop has ended; this stays valid
        // because OnDestroy clears the connections.
        connections_->push_back(toggle->OnValueChanged().Connect([this, i](bool on) { OnTabChanged(i, on); }));
    }
    UpdateInventory();
}

void StorePopupView::OnDestroy() {
    connections_->clear();
    subscriptions_->Dispose();
    // Destroyed while open (the overlay went away): the lock is not left counted.
    ReleaseLock();
    APopUpView::OnDestroy();
}

void StorePopupView::ReleaseLock() {
    if (lockHeld_) {
        // The flag drops before the call, so the lock is given back once even when Close is
        // followed by OnDestroy or the call leads back here.
        lockHeld_ = false;
        _overlayPopUpViewModel->SetPopUpsLocked(false);
    }
}

void StorePopupView::Open(StoreType storeType, bool activateRewardedVideoOffer) {
    APopUpView::Open();
    // Opening again while already open must not count a second lock, as ReleaseLock gives back
    // one.
    if (!lockHeld_) {
        lockHeld_ = true;
        _overlayPopUpViewModel->SetPopUpsLocked(true);
    }
    if (PacksTab < _toggles.size()) {
        if (Engine::Toggle* packs = _toggles[PacksTab].Get()) {
            // The packs tab needs moments available to the player, an album and at least one pack
            // the store still offers. With no packs configured the loop leaves shown false.
            bool shown = _momentsViewModel != nullptr && _momentsViewModel->MomentsAvailableForPlayer() &&
                         _momentsViewModel->Album() != nullptr;
            if (shown) {
                shown = false;
                for (const std::string& id : StoreConfig::GetStoreItemsByType(StoreType::Packs)) {
                    shown = shown || _storeViewModel->IsBundleAvailable(id);
                }
            }
            packs->Object().SetActive(shown);
        }
    }
    if (Engine::AText* tier = _tierText.Get()) {
        tier->SetText(_storeViewModel->CatalogName());
    }
    if (storeType != StoreType::Any) {
        // Any keeps the current tab. Otherwise the switch comes two frames after opening, and
        // destroying the pop-up before then cancels it.
        subscriptions_->Add(Rx::Observable<>::TimerFrame(2).Subscribe(
            [this, storeType, activateRewardedVideoOffer](std::int64_t) {
                SwitchTab(storeType, activateRewardedVideoOffer);
            }));
    }
}

void StorePopupView::SwitchTab(StoreType storeType, bool activateRewardedVideoOffer) {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    if (storeType == StoreType::DiveVoded) {
        return;
    }
    const std::size_t index = IndexOf(storeType);
    if (index < _toggles.size()) {
        if (Engine::Toggle* toggle = _toggles[index].Get()) {
            toggle->SetIsOn(true);
        }
    }
    if (activateRewardedVideoOffer && storeType == StoreType::Offers) {
        // The scroll is delayed in unscaled time and looks the panel up again when it fires, since
        // the scene object may be gone by then.
        subscriptions_->Add(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(RewardedVideoOfferDelaySeconds),
                                                Core::TimeKind::Unscaled)
                            .Subscribe([this, index](std::int64_t) {
                                if (index < _stores.size()) {
                                    if (auto* offers = dynamic_cast<StoreOfferView*>(_stores[index].Get())) {
                                        offers->SetRewardedVideoOfferActive();
                                    }
                                }
                            }));
    }
}

void StorePopupView::Close() {
    Framework::AnalyticsEvent::Send(AnalyticsHook::store_visit,
                                    Framework::AnalyticsData{{"store_exit", true},
                                                             {"store_purchase", ContextValue("store_purchase", false)},
                                                             {"game_place", ContextValue("game_place", std::string())}},
                                    std::vector<std::string>{});
    APopUpView::Close();
    ReleaseLock();
}

void StorePopupView::OnTabChanged(std::size_t index, bool on) {
    // A toggle going off is ignored, so a move from one tab to another counts once, for the tab
    // that comes on.
    if (!on) {
        return;
    }
    if (!_isInitialized) {
        // The first toggle to come on is swallowed: it sets the flag and sends nothing. The
        // second, say at Coins, sets placement to store_coins and sends coins_tab_open.
        _isInitialized = true;
        return;
    }
    if (index >= _stores.size() || _stores[index].Get() == nullptr) {
        Framework::Log::Error("No corresponding view for tab toggle in store");
        return;
    }
    for (const TabRow& row : TabRows) {
        if (IndexOf(row.type) == index) {
            Logging::GlobalContext::Set("placement", std::string(row.placement));
            Framework::AnalyticsEvent::SendLimited(TabEventLimit, row.hook);
            return;
        }
    }
}

void StorePopupView::PopulateStores() {
    for (std::size_t i = 0; i < _stores.size(); ++i) {
        if (StoreView* panel = _stores[i].Get(); panel != nullptr && i != IndexOf(StoreType::DiveVoded)) {
            panel->Populate();
        }
    }
}

StoreView* StorePopupView::Panel(StoreType storeType) const {
    // Searches by the type the panel itself reports and not by index, so it works wherever the
    // panel stands in _stores; the result is null when there is none.
    for (const Engine::Ref<StoreView>& ref : _stores) {
        if (StoreView* panel = ref.Get(); panel != nullptr && panel->StoreType() == storeType) {
            return panel;
        }
    }
    return nullptr;
}

void StorePopupView::UpdateInventory() {
    if (!_isStarted || IsDestroyed()) {
        return;
    }
    // While the store is closed these two panels are not refilled, but the balance texts below are
    // still updated.
    if (!IsClosed()) {
        for (StoreType type : {StoreType::PowerUps, StoreType::LuckyCoins}) {
            if (StoreView* panel = Panel(type)) {
                panel->Populate();
            }
        }
    }
    if (Engine::AText* amount = _diveVodedAmount.Get()) {
        amount->SetText(Framework::NumericUtils::AbbreviatedCurrencyFormat(_inventoryViewModel->DiveVoded().Value()));
    }
    // The balances as the top bar writes them.
    for (const auto& [text, balance] :
         {std::pair{_coinsAmount.Get(), _inventoryViewModel->Coins().Value()},
          std::pair{_bingoCreditsAmount.Get(), _inventoryViewModel->BingoCredits().Value()}}) {
        if (text != nullptr) {
            text->SetText(Framework::FormatN0(static_cast<double>(balance)));
        }
    }
}

void StorePopupView::ItemBuy(StoreItemView& item) {
    // Copied, because the callbacks below use the id after this tile may have been destroyed.
    const std::string id = item.Id();
    Framework::Log::Info("StorePopUpView::ItemBuy(): " + id);
    Engine::Ref<StoreView> panel(item.GetStoreView());
    if (StoreView* shown = panel.Get()) {
        // Blocks this panel until the purchase is settled. It is given back at once on failure,
        // and on success through congratulated, when the congratulation emits or fails.
        shown->Interactable(false);
    }
    Framework::AnalyticsEvent::Send(AnalyticsHook::store_button_pressed,
                                    Framework::AnalyticsData{{"shop_item_id", id}});
    const std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem = item.StoreItem();
    // The catalogue's dollar price, to the cent.
    double price = 0;
    try {
        // A price that reads as 4.98999 becomes 498.999, rounds to 499 and is reported as 4.99.
        // The value feeds analytics and plays no part in the purchase itself.
        price = storeItem != nullptr ? std::round(static_cast<double>(storeItem->Price()) * 100) / 100 : 0;
    } catch (const std::logic_error&) {
        price = 0;
    }
    // The answer may come after the store is gone, so the callback keeps Refs and tests them;
    // storeItem and id are held by value.
    Engine::Ref<StoreItemView> bought(item);
    Engine::Ref<StorePopupView> self(this);
    _storeViewModel->Purchase(
        storeItem, item.IsSoftCurrency(),
        [self, panel, bought, storeItem, id, price](bool success, std::shared_ptr<const IPurchaseResult> result) {
            StorePopupView* view = self.Get();
            if (view == nullptr) {
                return;
            }
            if (!success) {
                if (StoreView* shown = panel.Get()) {
                    shown->Interactable(true);
                }
                return;
            }
            const StoreType type = StoreConfig::GetStoreType(id);
            // Shared by the success and the error path of the congratulation. The limits are asked
            // for again before the panel is unlocked, yet their answer may arrive later.
            const auto congratulated = [self, panel, id] {
                StorePopupView* still = self.Get();
                StoreView* shown = panel.Get();
                if (still == nullptr || shown == nullptr) {
                    return;
                }
                if (still->_storeViewModel->HasOfferIndividualPurchaseLimit(id)) {
                    if (auto* offers = dynamic_cast<StoreOfferView*>(shown)) {
                        offers->UpdateIndividualPurchaseLimits();
                    }
                }
                shown->Interactable(true);
            };
            // A congratulation that could not be shown (its template missing) still gives the panel back.
            view->subscriptions_->Add(
                view->_economyPopUps->ShowStoreCongratsPopUp(type, storeItem, std::move(result))
                    .Subscribe([congratulated](Rx::Unit) { congratulated(); },
                               [congratulated, id](std::exception_ptr) {
                                   Framework::Log::Error("StorePopUpView: no congratulation for '" + id + "'");
                                   congratulated();
                               },
                               [] {}));
            // What follows concerns bundles; other types are finished once their congratulation
            // has been requested.
            if (type != StoreType::Offers) {
                return;
            }
            if (view->_specialOfferViewModel != nullptr) {
                view->subscriptions_->Add(view->_specialOfferViewModel->ApplyOfferPurchase(id).Subscribe(
                    [](Rx::Unit) {},
                    [id](std::exception_ptr) {
                        Framework::Log::Error("StorePopUpView: the offer purchase of '" + id + "' was not applied.");
                    },
                    [] {}));
            }
            // A bundle that the model still calls available stays visible; otherwise its tile is
            // hidden at once, without rebuilding the panel.
            if (StoreItemView* offer = bought.Get(); offer != nullptr && !view->_storeViewModel->IsBundleAvailable(id)) {
                offer->SetActive(false);
            }
            Framework::AnalyticsEvent::Send(AnalyticsHook::bundle_pack_purchase,
                                            Framework::AnalyticsData{{"bundle_id", id}, {"price", price}});
        });
}

// Handles a purchase reported by the model's event and not by an ItemBuy callback, so there is no
// tile or blocked panel to restore.
void StorePopupView::OnPendingItemBought(const std::shared_ptr<const IPurchaseResult>& purchase) {
    if (purchase == nullptr) {
        return;
    }
    const std::string& id = purchase->Id();
    Framework::Log::Info("StorePopUpView::OnPendingItemBought(): " + id);
    if (StoreConfig::IsSubscriptionPurchase(id)) {
        return;
    }
    const StoreType type = StoreConfig::GetStoreType(id);
    // The currency follows from the item's type, and the lookup needs it besides the id. An id
    // that yields no item ends the handling without a pop-up.
    std::shared_ptr<IStoreItem<IStoreItemData>> storeItem =
        _storeViewModel->GetStoreItem(id, StoreConfig::GetVirtualCurrency(type));
    if (storeItem == nullptr) {
        return;
    }
    subscriptions_->Add(
        _economyPopUps->ShowStoreCongratsPopUp(type, std::move(storeItem), purchase).Subscribe());
}

}  // namespace Tovak::Application::Views
