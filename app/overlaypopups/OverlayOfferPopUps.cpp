// The selling and prompting operations of the overlay pop-ups: CRM and chain offers, store
// congratulations, the starter pack and not enough funds.
#include <cfenv>
#include <cmath>
#include <utility>

#include "app/overlaypopups/OverlayPopUpService.h"
#include "economy/contracts/IPurchaseResult.h"
#include "economy/contracts/store/StoreConfig.h"
#include "economy/contracts/IStoreItem.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/popups/OfferPopUpViews.h"
#include "framework/assets/AssetCollections.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "framework/popups/PopUpIconView.h"
#include "platform/core/DateTime.h"
#include "platform/engine/math/Color.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/common.pb.h"

namespace Tovak::Application {
namespace {

using Framework::StoreType;
using Framework::SystemIcon;

// Turns a colour channel from the range 0 to 1 into a byte. The negated comparison also catches
// NaN, which fails every comparison and must not reach the cast. Values above 1 are cut to 255,
// because 2.0 would give 510, which does not fit a byte. For example, 0.25 gives 63.75 and so 64,
// and 0.5 gives 127.5 and so 128, the even neighbour.
std::uint8_t Channel(float value) {
    if (!(value > 0)) {
        return 0;
    }
    if (value > 1) {
        return 255;
    }
    // The current rounding mode is to nearest, halves to the even neighbour.
    return static_cast<std::uint8_t>(std::nearbyint(static_cast<double>(value) * 255.0));
}

// The ending of a CRM pop-up's countdown; the earliest time when the text does not read.
Core::DateTime TimerEnd(const std::string& timerUntil) {
    // The minimum value lies far in the past, so a bad text gives a countdown that is already over
    // rather than an error.
    return Core::DateTime::TryParseIso(timerUntil).value_or(Core::DateTime::MinValue());
}

// One currency's version of the pop-up. The texts point to string literals, which live as long as
// the program, so a row can be kept by pointer.
struct NotEnoughFundsRow {
    Api::ItemId item;
    SystemIcon icon;
    const char* title;
    const char* description;
    // Written to the logging context under "game_place" when the pop-up is prepared.
    const char* gamePlace;
    // Whether the pop-up offers a rewarded video as another way to get the item.
    bool rewardedVideo;
    // The store section that opens when the player confirms.
    StoreType store;
};

// An item without a row gets no pop-up at all, so a new currency needs an entry here. Keep one row
// per item, as the lookup would take the last of several.
constexpr NotEnoughFundsRow NotEnoughFundsRows[] = {
    {Api::ItemId::Coins, SystemIcon::NotEnoughCoins, "GET MORE\nCOINS", "You don't have enough coins!",
     "not_enough_coins_popup", false, StoreType::Coins},
    {Api::ItemId::BingoCredits, SystemIcon::NotEnoughBingoCredits, "GET MORE\nCREDITS",
     "You don't have enough credits!", "not_enough_credits_popup", true, StoreType::BingoCredits},
    {Api::ItemId::DiveVoded, SystemIcon::NotEnoughDiveVoded, "GET MORE\nSLOT BUCKS",
     "You don't have enough bucks!", "not_enough_bucks_popup", false, StoreType::DiveVoded},
};

}  // namespace

// A text that is not a readable HTML colour falls back to opaque green, which comes out as the
// bytes 0, 255, 0, 255.
Color32 OverlayPopUpService::ButtonColor(const std::string& htmlColor) {
    return ToColor32(Engine::Color::TryParseHtml(htmlColor).value_or(Engine::Color(0, 1, 0, 1)));
}

Color32 OverlayPopUpService::ToColor32(Engine::Color color) {
    return Color32{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

// Picks one of three views by the pop-up's type and fills the parts they share through prepare.
// The dual-offer callback is used only by the two dual types.
Rx::Observable<Rx::Unit> OverlayPopUpService::ShowCrmPopUp(const Api::CRMPopup& crmPopup, Action onConfirmed,
                                                           Action onDualOfferConfirmed, Action onClosed) {
    // Captures copies, because the view may be prepared after this call has returned and the
    // caller's message is gone.
    auto prepare = [crmPopup, onConfirmed, onClosed](CrmPopupView& view, bool rateShow) {
        view.TurnOffPopupUi();
        view.SetDoOnClose(onClosed);
        // A rate-show pop-up stays open when the player confirms; the others close.
        view.CloseOnConfirm = !rateShow;
        if (rateShow) {
            // The cast holds only because rateShow is true solely in the call that passes a
            // CrmRateShowPopUpView. Passing true with another view would be undefined behaviour.
            static_cast<CrmRateShowPopUpView&>(view).SetData(crmPopup.rate_host_config());
        }
        view.SetDoOnConfirm(onConfirmed);
        view.SetBackgroundImage(crmPopup.art_url());
        view.SetButtonData(ButtonColor(crmPopup.button().color()), crmPopup.button().text());
        // No end text leaves the timer as the view has it, and a view without a timer is accepted
        // too.
        if (!crmPopup.timer_until().empty()) {
            if (Framework::PopUpTimerView* timer = view.Timer.Get()) {
                timer->SetEndTime(TimerEnd(crmPopup.timer_until()));
            }
        }
    };
    switch (crmPopup.type()) {
        case Api::CRMPopupType::crm_popup_type_dual_offer:
        case Api::CRMPopupType::crm_popup_type_dual_banner:
            return Show<CrmDualOfferPopupView>(
                _crmDualOfferPopup, [prepare, crmPopup, onDualOfferConfirmed](CrmDualOfferPopupView& view) {
                    prepare(view, false);
                    view.doOnDualOfferConfirm = onDualOfferConfirmed;
                    view.SetDualOfferButtonData(ButtonColor(crmPopup.dual_offer_button().color()),
                                                crmPopup.dual_offer_button().text());
                });
        case Api::CRMPopupType::crm_popup_type_rate_show: {
            // Reported when asked, whether or not the pop-up is ever shown.
            const std::optional<Framework::ShowGameModel> room = _applicationService->CurrentRoomGame();
            // A room may come without a schedule, so both are checked before the host id is read;
            // the report goes out with empty ids where they are missing.
            const std::string hostId = room && room->ShowScheduleConfig
                                           ? room->ShowScheduleConfig->live_host_id()
                                           : std::string();
            _playerService->RateShowAppeared(crmPopup.popup_id(), room ? room->GameId : std::string(),
                                             hostId);
            return Show<CrmRateShowPopUpView>(_crmRateShowPopUp,
                                              [prepare](CrmRateShowPopUpView& view) { prepare(view, true); });
        }
        // A type not named above still gets a pop-up, the plain one.
        default:
            return Show<CrmPopupView>(_crmPopup, [prepare](CrmPopupView& view) { prepare(view, false); });
    }
}

// Only the two endless-sale types have a view here. For another type it logs an error and returns
// a stream that is already done, so a caller waiting on it goes on as if the pop-up had closed.
Rx::Observable<Rx::Unit> OverlayPopUpService::ShowChainOfferPopup(const Api::PopupChainOffer& offer,
                                                                  Action onConfirmed, Action onClosed) {
    const Api::CRMPopupType type = offer.popup_info().type();
    const Reference* reference = type == Api::CRMPopupType::crm_popup_endless_sale_6   ? &_crmChain6OfferPopup
                                 : type == Api::CRMPopupType::crm_popup_endless_sale_3 ? &_crmChain3OfferPopup
                                                                                       : nullptr;
    // A known type can still lack a usable asset reference; testing for it here avoids trying to
    // load it.
    if (reference == nullptr || !reference->RuntimeKeyIsValid()) {
        Framework::Log::Error("No popup found for chain offer type " + Api::CRMPopupType_Name(type));
        return Rx::Observable<>::ReturnUnit();
    }
    return Show<CrmChainOfferPopupView>(*reference,
                                        [offer, onConfirmed, onClosed](CrmChainOfferPopupView& view) {
                                            view.SetData(offer);
                                            view.SetDoOnClose(onClosed);
                                            view.SetDoOnConfirm(onConfirmed);
                                            view.SetBackgroundImage(offer.popup_info().art_url());
                                        });
}

// Chooses the pop-up for what was bought, shows it, then refreshes the inventory. The purchase has
// been made by then, so a store section with no pop-up is logged and the refresh still follows.
Rx::Observable<Rx::Unit> OverlayPopUpService::ShowStoreCongratsPopUp(
    StoreType storeType, std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
    std::shared_ptr<const IPurchaseResult> purchaseResult) {
    const Reference* reference = nullptr;
    switch (storeType) {
        case StoreType::Offers: {
            const std::string id = storeItem ? storeItem->Id() : std::string();
            // Two offers have a pop-up of their own; other offers share the bundle one.
            reference = id == StarterPackOfferId            ? &_starterPackOfferCongratsPopUp
                        : id == StoreConfig::PremiumDailyBonusBoostOffer() ? &_premiumDailyBonusBoostCongratsPopup
                                                            : &_storeBundleOfferCongratsPopUp;
            break;
        }
        case StoreType::BingoCredits:
            reference = &_bingoCreditsCongratsPopUp;
            break;
        case StoreType::PowerUps:
            reference = &_powerUpsCongratsPopUp;
            break;
        case StoreType::Packs:
            reference = &_packsCongratsPopUp;
            break;
        case StoreType::AutoDaubs:
            reference = &_autoDaubCongratsPopUp;
            break;
        case StoreType::Coins:
            reference = &_coinsCongratsPopUp;
            break;
        case StoreType::DiveVoded:
            reference = &_diveVodedCongratsPopUp;
            break;
        case StoreType::LuckyCoins:
            reference = &_luckyCoinsCongratsPopUp;
            break;
        // Names no single section, so the reference stays null and the error below is logged.
        case StoreType::Any:
            break;
    }
    // Starts as a finished stream, so the refresh below has something to follow even when no
    // pop-up is shown.
    Stream shown = Rx::Observable<>::ReturnUnit();
    if (reference == nullptr) {
        Framework::Log::Error("Cannot find Congrats PopUp for Store '" + Framework::StoreTypeName(storeType) +
                              "'");
    } else {
        // A missing result gives an empty list, and the view then gets the store item alone.
        std::vector<Framework::InventoryItem> items =
            purchaseResult ? purchaseResult->Items() : std::vector<Framework::InventoryItem>();
        shown = Show<CongratsPopupView>(
            *reference, [storeItem, items](CongratsPopupView& view) { view.SetData(storeItem, items); },
            true);
    }
    // Worked out now, so that the later step needs only this flag and not the item.
    const bool hasUnlockable = storeItem != nullptr && storeItem->HasUnlockable();
    // The pop-up can outlast this service. The token is checked before this is used, and when the
    // service is gone the stream simply ends without a refresh.
    const Core::LivenessToken alive = Token();
    return shown.ContinueWith([this, alive, hasUnlockable](Rx::Unit) {
        return alive.IsAlive() ? _inventoryViewModel->UpdateInventory(hasUnlockable)
                               : Rx::Observable<>::ReturnUnit();
    });
}

// The starter pack is the only offer with a pop-up here; another id finishes at once and shows
// nothing.
Rx::Observable<Rx::Unit> OverlayPopUpService::ShowSpecialOfferPopUp(const std::string& offerId) {
    if (offerId != StarterPackOfferId) {
        return Rx::Observable<>::ReturnUnit();
    }
    return Show<StarterPackOfferPopupView>(_starterPackOfferPopUp);
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowNotEnoughFundsPopUp(Api::ItemId itemId,
                                                                      std::int64_t /*insufficientAmount*/) {
    const NotEnoughFundsRow* row = nullptr;
    // Scans the whole table; with BingoCredits it ends on the second row, which has the rewarded
    // video and opens the BingoCredits store.
    for (const NotEnoughFundsRow& candidate : NotEnoughFundsRows) {
        if (candidate.item == itemId) {
            row = &candidate;
        }
    }
    if (row == nullptr) {
        return Rx::Observable<>::ReturnUnit();
    }
    const Core::LivenessToken alive = Token();
    // Keeping the bare row pointer is fine, since the table has static lifetime.
    return Show<NotEnoughFundsPopUpView>(
        _notEnoughFundsPopUp, [this, alive, row](NotEnoughFundsPopUpView& view) {
            view.SetWatchRewardedVideoActive(row->rewardedVideo);
            // The icon part is optional in the view; without it the texts are still set.
            if (Framework::PopUpIconView* icons = view.Icon.Get()) {
                icons->SetIcon(SystemIconOrNone(row->icon));
            }
            SetTexts(view, std::string(row->title), std::string(row->description));
            // Set while the view is being prepared, not when the pop-up is requested, so a pop-up
            // that never reaches this step leaves the context as it was.
            Logging::GlobalContext::Set("game_place", std::string(row->gamePlace));
            const StoreType store = row->store;
            // The player may confirm long after this call, so the token is tested again at that
            // moment, before the store view model is touched.
            view.SetDoOnConfirm([this, alive, store] {
                if (alive.IsAlive()) {
                    _storeViewModel->OpenPopup(store, false, {});
                }
            });
            // The pop-up closes on confirm, which leaves the store as the next thing the player
            // sees.
            view.CloseOnConfirm = true;
        });
}

}  // namespace Tovak::Application
