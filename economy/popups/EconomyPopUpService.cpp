/*
 * Opens the CRM, chain-offer, store-congratulation, special-offer and not-enough-funds pop-ups by
 * choosing a template address and handing it to Show, in most cases with a callback that fills the
 * view. Where a request has no template, the method returns a stream that completes at once, so a
 * caller can chain on the result either way. The filling callbacks hold copies of the messages and
 * actions and do not depend on the caller's arguments staying alive. The inventory's event leads
 * to the not-enough-funds pop-up, whose confirm button leads on to the store. Steps that follow a
 * pop-up check a liveness token before they use the service.
 */
#include "economy/popups/EconomyPopUpService.h"

#include <cfenv>
#include <cmath>
#include <utility>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "economy/contracts/IPurchaseResult.h"
#include "economy/contracts/IStoreItem.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/popups/CrmPopupView.h"
#include "economy/contracts/popups/EconomyPopUpAddresses.h"
#include "economy/contracts/popups/OfferPopUpViews.h"
#include "economy/contracts/store/StoreConfig.h"
#include "framework/assets/AssetCollections.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/images/IImageService.h"
#include "framework/logging/Log.h"
#include "framework/popups/PopUpFilling.h"
#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTimerView.h"
#include "platform/core/DateTime.h"
#include "platform/engine/math/Color.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/PopupChainOffer.pb.h"
#include "protocol/common/RoundReward.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"

namespace Tovak::Application {
namespace {

namespace Addresses = EconomyPopUpAddresses;
using Framework::StoreType;
using Framework::SystemIcon;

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
    return Core::DateTime::TryParseIso(timerUntil).value_or(Core::DateTime::MinValue());
}

// One currency's pop-up: what it shows and which store its confirm button opens. The texts are
// pointers to string literals, so a row can be read at any time without owning them.
struct NotEnoughFundsRow {
    Api::ItemId item;
    SystemIcon icon;
    const char* title;
    const char* description;
    const char* gamePlace;
    bool rewardedVideo;
    StoreType store;
};

// An item without a row here gets no pop-up at all. Each item should have one row, since the
// search does not stop at the first match and a later duplicate would win. The table has static
// storage, which lets the callbacks keep a pointer to a row after the method has returned.
constexpr NotEnoughFundsRow NotEnoughFundsRows[] = {
    {Api::ItemId::Coins, SystemIcon::NotEnoughCoins, "GET MORE\nCOINS", "You don't have enough coins!",
     "not_enough_coins_popup", false, StoreType::Coins},
    {Api::ItemId::BingoCredits, SystemIcon::NotEnoughBingoCredits, "GET MORE\nCREDITS",
     "You don't have enough credits!", "not_enough_credits_popup", true, StoreType::BingoCredits},
    {Api::ItemId::DiveVoded, SystemIcon::NotEnoughDiveVoded, "GET MORE\nSLOT BUCKS",
     "You don't have enough bucks!", "not_enough_bucks_popup", false, StoreType::DiveVoded},
};

}  // namespace

EconomyPopUpService::EconomyPopUpService(std::shared_ptr<Framework::IOverlayPopUpViewModel> gatekeeper,
                                         std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                                         std::shared_ptr<Framework::IPlayerService> playerService,
                                         std::shared_ptr<IPlayerViewModel> playerViewModel,
                                         std::shared_ptr<Framework::IImageService> imageService,
                                         std::shared_ptr<IStoreViewModel> storeViewModel,
                                         std::shared_ptr<Framework::IApplicationService> applicationService)
    : APopUpOpener(std::move(gatekeeper)),
      inventoryViewModel_(std::move(inventoryViewModel)),
      playerService_(std::move(playerService)),
      playerViewModel_(std::move(playerViewModel)),
      imageService_(std::move(imageService)),
      storeViewModel_(std::move(storeViewModel)),
      applicationService_(std::move(applicationService)) {}

EconomyPopUpService::~EconomyPopUpService() = default;

// The handler captures this, so its id is kept for Dispose to remove it by. There is room for one
// id, so each Initialize needs its Dispose before the next.
void EconomyPopUpService::Initialize() {
    ADisposableService::Initialize();
    notEnoughFundsHandler_ = inventoryViewModel_->NotEnoughFunds().Add(
        [this](Api::ItemId itemId, std::int64_t amount) { OnNotEnoughFunds(itemId, amount); });
}

void EconomyPopUpService::Dispose() {
    // Empty when Initialize has not run or an earlier Dispose has already removed the handler;
    // then there is nothing to take off the event.
    if (notEnoughFundsHandler_) {
        inventoryViewModel_->NotEnoughFunds().Remove(*notEnoughFundsHandler_);
        notEnoughFundsHandler_.reset();
    }
    ADisposableService::Dispose();
}

void EconomyPopUpService::OnNotEnoughFunds(Api::ItemId itemId, std::int64_t insufficientAmount) {
    // Nobody keeps the showing: it ends with its pop-up, and a failure is only logged.
    (void)ShowNotEnoughFundsPopUp(itemId, insufficientAmount)
        .Subscribe([](Rx::Unit) {}, [](std::exception_ptr error) { Framework::Log::Error(error); });
}

std::shared_ptr<Engine::Sprite> EconomyPopUpService::SystemIconOrNone(SystemIcon icon) const {
    return Framework::PopUpFilling::SystemIconOrNone(*imageService_, icon, "EconomyPopUpService");
}

// A text that does not read becomes (0, 1, 0, 1), which ToColor32 turns into 0, 255, 0, 255.
Color32 EconomyPopUpService::ButtonColor(const std::string& htmlColor) {
    return ToColor32(Engine::Color::TryParseHtml(htmlColor).value_or(Engine::Color(0, 1, 0, 1)));
}

Color32 EconomyPopUpService::ToColor32(Engine::Color color) {
    return Color32{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowCrmPopUp(const Api::CRMPopup& crmPopup, Action onConfirmed,
                                                           Action onDualOfferConfirmed, Action onClosed) {
    // The part common to the three CRM templates. It takes the base view, so each branch below can
    // call it with its own view type and then add what is special to it. The message is captured
    // by value because the parameter is a reference to the caller's object.
    auto prepare = [crmPopup, onConfirmed, onClosed](CrmPopupView& view, bool rateShow) {
        view.TurnOffPopupUi();
        view.SetDoOnClose(onClosed);
        // A rate-show pop-up is not closed by its confirm button through this flag; the other CRM
        // pop-ups are.
        view.CloseOnConfirm = !rateShow;
        if (rateShow) {
            // The cast is unchecked. It holds because the one branch that passes true also opens
            // the template as a CrmRateShowPopUpView; passing true with another view type would be
            // undefined behaviour.
            static_cast<CrmRateShowPopUpView&>(view).SetData(crmPopup.rate_host_config());
        }
        view.SetDoOnConfirm(onConfirmed);
        view.SetBackgroundImage(crmPopup.art_url());
        view.SetButtonData(ButtonColor(crmPopup.button().color()), crmPopup.button().text());
        // An empty text leaves the timer as the template has it, while a text that is present but
        // unreadable sets the earliest time. The template may also have no timer, hence the null
        // test.
        if (!crmPopup.timer_until().empty()) {
            if (Framework::PopUpTimerView* timer = view.Timer.Get()) {
                timer->SetEndTime(TimerEnd(crmPopup.timer_until()));
            }
        }
    };
    // Both dual types share one template. A type without its own case, the endless-sale ones
    // included, is shown with the plain CRM template and is not treated as an error.
    switch (crmPopup.type()) {
        case Api::CRMPopupType::crm_popup_type_dual_offer:
        case Api::CRMPopupType::crm_popup_type_dual_banner:
            return Show<CrmDualOfferPopupView>(
                Addresses::CrmDualOfferPopup,
                [prepare, crmPopup, onDualOfferConfirmed](CrmDualOfferPopupView& view) {
                    prepare(view, false);
                    view.doOnDualOfferConfirm = onDualOfferConfirmed;
                    view.SetDualOfferButtonData(ButtonColor(crmPopup.dual_offer_button().color()),
                                                crmPopup.dual_offer_button().text());
                });
        case Api::CRMPopupType::crm_popup_type_rate_show: {
            // Reported when asked, whether or not the pop-up is ever shown.
            const std::optional<Framework::ShowGameModel> room = applicationService_->CurrentRoomGame();
            // Without a current room, or with a room that has no schedule, the host id is empty;
            // the game id is empty just when there is no room.
            const std::string hostId =
                room && room->ShowScheduleConfig ? room->ShowScheduleConfig->live_host_id() : std::string();
            playerService_->RateShowAppeared(crmPopup.popup_id(), room ? room->GameId : std::string(),
                                             hostId);
            return Show<CrmRateShowPopUpView>(Addresses::CrmRateShowPopUp,
                                              [prepare](CrmRateShowPopUpView& view) { prepare(view, true); });
        }
        default:
            return Show<CrmPopupView>(Addresses::CrmPopup,
                                      [prepare](CrmPopupView& view) { prepare(view, false); });
    }
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowChainOfferPopup(const Api::PopupChainOffer& offer,
                                                                  Action onConfirmed, Action onClosed) {
    const Api::CRMPopupType type = offer.popup_info().type();
    // The type inside popup_info picks the template, the 6-step or the 3-step address. An empty
    // address stands for a type that has none and is tested right after, before anything is shown.
    const std::string_view address =
        type == Api::CRMPopupType::crm_popup_endless_sale_6   ? Addresses::CrmChain6OfferPopup
        : type == Api::CRMPopupType::crm_popup_endless_sale_3 ? Addresses::CrmChain3OfferPopup
                                                              : std::string_view();
    if (address.empty()) {
        Framework::Log::Error("No popup found for chain offer type " + Api::CRMPopupType_Name(type));
        // The caller gets a normal completion here, not an error; the log entry is the one sign
        // that no pop-up was shown. Neither callback is called on this path.
        return Rx::Observable<>::ReturnUnit();
    }
    return Show<CrmChainOfferPopupView>(address,
                                        [offer, onConfirmed, onClosed](CrmChainOfferPopupView& view) {
                                            view.SetData(offer);
                                            view.SetDoOnClose(onClosed);
                                            view.SetDoOnConfirm(onConfirmed);
                                            view.SetBackgroundImage(offer.popup_info().art_url());
                                        });
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowStoreCongratsPopUp(
    StoreType storeType, std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
    std::shared_ptr<const IPurchaseResult> purchaseResult) {
    // Stays empty when no case sets it, which is how Any and a value outside the enum reach the
    // error branch below.
    std::string_view address;
    switch (storeType) {
        case StoreType::Offers: {
            const std::string id = storeItem ? storeItem->Id() : std::string();
            // Offers share one store type, so the template is chosen by the item's id: the starter
            // pack first, then the premium daily bonus boost, and the bundle template for the
            // rest. A null item is read as an empty id.
            address = id == StarterPackOfferId ? Addresses::StarterPackCongratsPopUp
                      : id == StoreConfig::PremiumDailyBonusBoostOffer()
                          ? Addresses::PremiumBoostCongratsPopUp
                          : Addresses::StoreBundleCongratsPopUp;
            break;
        }
        case StoreType::BingoCredits:
            address = Addresses::BingoCreditsCongratsPopUp;
            break;
        case StoreType::PowerUps:
            address = Addresses::PowerUpsCongratsPopUp;
            break;
        case StoreType::Packs:
            address = Addresses::PacksCongratsPopUp;
            break;
        case StoreType::AutoDaubs:
            address = Addresses::AutoDaubCongratsPopUp;
            break;
        case StoreType::Coins:
            address = Addresses::CoinsCongratsPopUp;
            break;
        case StoreType::DiveVoded:
            address = Addresses::DiveVodedCongratsPopUp;
            break;
        case StoreType::LuckyCoins:
            address = Addresses::LuckyCoinsCongratsPopUp;
            break;
        case StoreType::Any:
            break;
    }
    // Starts as an already completed stream, so that the inventory update below is chained in both
    // cases, with a pop-up or without one.
    Stream shown = Rx::Observable<>::ReturnUnit();
    if (address.empty()) {
        Framework::Log::Error("Cannot find Congrats PopUp for Store '" + Framework::StoreTypeName(storeType) +
                              "'");
    } else {
        // A null result gives an empty list, and the pop-up is still shown with the item alone.
        std::vector<Framework::InventoryItem> items =
            purchaseResult ? purchaseResult->Items() : std::vector<Framework::InventoryItem>();
        shown = Show<CongratsPopupView>(
            address, [storeItem, items](CongratsPopupView& view) { view.SetData(storeItem, items); }, true);
    }
    // Read now and carried as a plain bool, so the continuation does not need the item.
    const bool hasUnlockable = storeItem != nullptr && storeItem->HasUnlockable();
    const Core::LivenessToken alive = Alive();
    // The purchase may have changed what the player owns, so the inventory is updated after the
    // pop-up's stream, and the returned stream covers both. By then the service may be gone; the
    // token is tested before the member is touched, and a dead service ends the stream without an
    // update.
    return shown.ContinueWith([this, alive, hasUnlockable](Rx::Unit) {
        return alive.IsAlive() ? inventoryViewModel_->UpdateInventory(hasUnlockable)
                               : Rx::Observable<>::ReturnUnit();
    });
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowSpecialOfferPopUp(const std::string& offerId) {
    if (offerId != StarterPackOfferId) {
        return Rx::Observable<>::ReturnUnit();
    }
    // No filling callback is passed: the template is shown with its own content.
    return Show<StarterPackOfferPopupView>(Addresses::StarterPackOfferPopUp);
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowNotEnoughFundsPopUp(Api::ItemId itemId,
                                                                      std::int64_t /*insufficientAmount*/) {
    // For BingoCredits the search ends on the second row, so the pop-up offers the rewarded video,
    // reads "GET MORE" over "CREDITS", and its button opens the BingoCredits store.
    const NotEnoughFundsRow* row = nullptr;
    for (const NotEnoughFundsRow& candidate : NotEnoughFundsRows) {
        if (candidate.item == itemId) {
            row = &candidate;
        }
    }
    if (row == nullptr) {
        return Rx::Observable<>::ReturnUnit();
    }
    const Core::LivenessToken alive = Alive();
    return Show<NotEnoughFundsPopUpView>(
        Addresses::NotEnoughFundsPopUp, [this, alive, row](NotEnoughFundsPopUpView& view) {
            view.SetWatchRewardedVideoActive(row->rewardedVideo);
            if (Framework::PopUpIconView* icons = view.Icon.Get()) {
                icons->SetIcon(SystemIconOrNone(row->icon));
            }
            Framework::PopUpFilling::SetTexts(view, std::string(row->title), std::string(row->description));
            // Set while the view is being filled and not when the pop-up is asked for, so an item
            // without a row leaves the earlier value in place.
            Logging::GlobalContext::Set("game_place", std::string(row->gamePlace));
            const StoreType store = row->store;
            // The button can be pressed long after this callback has run, so the action carries
            // its own copies of the token and the store type and does nothing once the service is
            // gone.
            view.SetDoOnConfirm([this, alive, store] {
                if (alive.IsAlive()) {
                    storeViewModel_->OpenPopup(store, false, {});
                }
            });
            view.CloseOnConfirm = true;
        });
}

}  // namespace Tovak::Application
