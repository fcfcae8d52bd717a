/*
 * Reads the daily bonus, the store and the reward pop-ups out of the running world, and gives back
 * yes or no, a count, or the screen point of a button to tap. The probe caches nothing: each call
 * searches again, so an answer holds only for the moment it is given. All questions about the open
 * store pass through one lookup that demands an initialized offers page, so tabs and packs stay
 * hidden from callers until that page is ready. Only the price question bypasses the screen and
 * asks the store's view model.
 */
#include "apps/vandrel-play/probes/EconomyProbe.h"

#include <memory>

#include "app/composition/ProjectContext.h"
#include "apps/vandrel-play/RoomScreenPoints.h"
#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/PopUpProbe.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "economy/contracts/store/StoreItemView.h"
#include "economy/contracts/store/StoreView.h"
#include "economy/views/congrats/VirtualCurrencyCongratsPopupView.h"
#include "economy/views/daily/DailyBonusPopupView.h"
#include "economy/views/daily/DailyBonusView.h"
#include "economy/views/daily/LogInBonusPopUpViews.h"
#include "economy/views/round/RoundRewardPopupView.h"
#include "economy/views/store/StoreOfferView.h"
#include "economy/views/store/StorePopupView.h"
#include "economy/views/store/StoreWebLinkBannerView.h"
#include "framework/flyingtokens/FlyingTokenView.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Toggle.h"

namespace Tovak::Play {

namespace {

namespace Views = Application::Views;

// The open pop-up's button, once the button shows.
std::optional<Engine::Vector2> ShownButton(const Framework::APopUpView* popUp) {
    return popUp != nullptr && popUp->_confirmButton && popUp->_confirmButton->Object().ActiveInHierarchy()
               ? ConfirmPoint(popUp)
               : std::nullopt;
}

// Several of these views can be in the world, so the one whose collect button has a screen point
// right now is taken. A returned view therefore always has its button, and DailyBonusButton
// dereferences it without testing again.
Views::DailyBonusView* DailyBonus(const Engine::World& world) {
    for (Views::DailyBonusView* view : world.FindObjectsOfType<Views::DailyBonusView>(false)) {
        if (view->_collectButton && UiScreenPoint(*view->_collectButton)) {
            return view;
        }
    }
    return nullptr;
}

// The store while it is open on its offers, laid out.
Views::StorePopupView* Store(const Engine::World& world) {
    auto* store = OpenPopUp<Views::StorePopupView>(world);
    // Entry 0 must be the offers page. The cast yields null for an empty reference or another kind
    // of page, and the store then counts as not open.
    const auto* offers = store != nullptr && !store->_stores.empty()
                             ? dynamic_cast<const Views::StoreOfferView*>(store->_stores[0].Get())
                             : nullptr;
    return offers != nullptr && offers->IsInitialized() ? store : nullptr;
}

// Finds a pack by its product id among the items of the Coins page. The item must also be active
// in the hierarchy, so a pack that exists on a page not being shown gives null. CoinsPackButton,
// CoinsPackShown and CoinsPackBuyable share this rule.
const Application::StoreItemView* CoinsPack(const Engine::World& world, const std::string& product) {
    const Views::StorePopupView* store = Store(world);
    const auto coins = static_cast<std::size_t>(Framework::StoreType::Coins);
    // The enum's value serves directly as the index into the pages, so the list must be longer
    // than that value: an index of 2 needs at least three pages.
    if (store == nullptr || store->_stores.size() <= coins || !store->_stores[coins]) {
        return nullptr;
    }
    for (const auto& item : store->_stores[coins]->_items) {
        if (item && item->Id() == product && item->Object().ActiveInHierarchy()) {
            return item.Get();
        }
    }
    return nullptr;
}

}  // namespace

EconomyProbe::EconomyProbe(ProbeScope scope) : scope_(scope) {}

std::optional<Engine::Vector2> EconomyProbe::DailyBonusButton() const {
    const Views::DailyBonusView* button = DailyBonus(scope_.world);
    return button != nullptr ? UiScreenPoint(*button->_collectButton) : std::nullopt;
}

bool EconomyProbe::DailyBonusReady() const {
    const Views::DailyBonusView* button = DailyBonus(scope_.world);
    // The binding is checked before the state, so the state of a view that is not bound yet is
    // never taken for ready.
    return button != nullptr && button->IsBound() && button->CurrentState() == Views::DailyBonusView::Ready;
}

bool EconomyProbe::DailyBonusCountingDown() const {
    const Views::DailyBonusView* button = DailyBonus(scope_.world);
    return button != nullptr && button->CurrentState() == Views::DailyBonusView::CountingDown;
}

bool EconomyProbe::DailyBonusPopUpOpen() const {
    return OpenPopUp<Views::DailyBonusPopupView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> EconomyProbe::DailyBonusCollect() const {
    return ShownButton(OpenPopUp<Views::DailyBonusPopupView>(scope_.world));
}

bool EconomyProbe::Priced(const std::string& product) const {
    // The view model is looked up under "Overlay", not through the store's pop-up, so a price can
    // be known while the store is closed. A missing service and a product without a price both
    // give false.
    auto store = scope_.Service<Application::IStoreViewModel>("Overlay");
    return store != nullptr && store->GetLocalizedPrice(product).has_value();
}

bool EconomyProbe::StoreShown() const {
    return Store(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> EconomyProbe::WebShopButton() const {
    const Views::StorePopupView* store = Store(scope_.world);
    const auto* offers =
        store != nullptr ? dynamic_cast<const Views::StoreOfferView*>(store->_stores[0].Get()) : nullptr;
    const Views::StoreWebLinkBannerView* banner =
        offers != nullptr ? offers->_storeWebLinkBanner.Get() : nullptr;
    return banner != nullptr && banner->_webStoreButton ? UiScreenPoint(*banner->_webStoreButton)
                                                        : std::nullopt;
}

std::optional<Engine::Vector2> EconomyProbe::StoreTab(Framework::StoreType tab) const {
    const Views::StorePopupView* store = Store(scope_.world);
    const auto index = static_cast<std::size_t>(tab);
    // Toggles are indexed by the same enum value as the pages, so both lists have to keep the
    // enum's order.
    return store != nullptr && store->_toggles.size() > index && store->_toggles[index]
               ? UiScreenPoint(*store->_toggles[index])
               : std::nullopt;
}

std::optional<Engine::Vector2> EconomyProbe::CoinsPackButton(const std::string& product) const {
    const Application::StoreItemView* pack = CoinsPack(scope_.world, product);
    return pack != nullptr && pack->_buyButton ? UiScreenPoint(*pack->_buyButton) : std::nullopt;
}

bool EconomyProbe::CoinsPackShown(const std::string& product) const {
    return CoinsPack(scope_.world, product) != nullptr;
}

bool EconomyProbe::CoinsPackBuyable(const std::string& product) const {
    const Application::StoreItemView* pack = CoinsPack(scope_.world, product);
    // False has several causes: the store is closed, the pack is not shown, it has no buy button,
    // or the button refuses input. Pair it with CoinsPackShown to tell a blocked button from an
    // absent pack.
    return pack != nullptr && pack->_buyButton && pack->_buyButton->Interactable();
}

int EconomyProbe::TabProductsShown(Framework::StoreType tab) const {
    const Views::StorePopupView* store = Store(scope_.world);
    const auto index = static_cast<std::size_t>(tab);
    // A closed store or an absent page counts as 0 products, the same as a page whose items are
    // all hidden.
    if (store == nullptr || store->_stores.size() <= index || !store->_stores[index]) {
        return 0;
    }
    int shown = 0;
    for (const auto& item : store->_stores[index]->_items) {
        // The whole condition is evaluated before the choice between 1 and 0, since && binds
        // tighter than the conditional operator. With four entries, one an empty reference, one
        // inactive and two active, the sum is 2.
        shown += item && item->Object().ActiveInHierarchy() ? 1 : 0;
    }
    return shown;
}

std::optional<Engine::Vector2> EconomyProbe::StoreCloseButton() const {
    return ClosePoint(Store(scope_.world));
}

bool EconomyProbe::CongratulationOpen() const {
    return OpenPopUp<Views::VirtualCurrencyCongratsPopupView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> EconomyProbe::CongratulationConfirm() const {
    return ConfirmPoint(OpenPopUp<Views::VirtualCurrencyCongratsPopupView>(scope_.world));
}

bool EconomyProbe::RoundRewardOpen() const {
    return OpenPopUp<Views::RoundRewardPopupView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> EconomyProbe::RoundRewardCollect() const {
    return ShownButton(OpenPopUp<Views::RoundRewardPopupView>(scope_.world));
}

bool EconomyProbe::BonusRewardOpen() const {
    return OpenPopUp<Application::BonusRewardPopUpView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> EconomyProbe::BonusRewardCollect() const {
    return ConfirmPoint(OpenPopUp<Application::BonusRewardPopUpView>(scope_.world));
}

// Tests the pop-up's real type and needs no world, hence static. The pointer form of the cast
// gives null for another type, where the reference form would throw. A class derived from the
// calendar's pop-up matches too.
bool EconomyProbe::IsLogInCalendar(const Framework::APopUpView& popUp) {
    return dynamic_cast<const Views::LogInBonusPopUpView*>(&popUp) != nullptr;
}

bool EconomyProbe::IsLogInCalendarGift(const Framework::APopUpView& popUp) {
    return dynamic_cast<const Views::LogInBonusRewardPopUpView*>(&popUp) != nullptr;
}

// One flying token is enough. False means that no token found in the world was flying at this
// moment, which is also the answer before a token has started.
bool EconomyProbe::TokenInFlight() const {
    for (const Framework::FlyingTokenView* token :
         scope_.world.FindObjectsOfType<Framework::FlyingTokenView>()) {
        if (token->IsFlying()) {
            return true;
        }
    }
    return false;
}

}  // namespace Tovak::Play
