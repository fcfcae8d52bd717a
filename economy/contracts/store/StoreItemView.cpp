/*
 * Fills one product's labels and badges and reports presses on its buy button. SetData binds the
 * catalogue item first; Populate then reads it and writes each part, and does nothing while no
 * item is bound. Whether the button works depends on two flags kept apart, the owner's wish and
 * the presence of a price, which meet in SetInteractable. A press goes through Buy, which raises
 * OnBuy with this view, so the purchase itself is left to the subscriber. Scene parts that are not
 * set are passed over.
 */
#include "economy/contracts/store/StoreItemView.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/store/StoreView.h"
#include "framework/logging/Log.h"
#include "framework/utils/NumericUtils.h"

namespace Tovak::Application {
namespace {

using Framework::NumericUtils;

// None when there is no item or when its custom data is of another kind, so callers need one null
// test for both. The pointer is borrowed from the item and must not outlive it.
const IStoreItemData* ItemData(const std::shared_ptr<const IStoreItem<IStoreCustomData>>& item) {
    return item != nullptr ? dynamic_cast<const IStoreItemData*>(&item->CustomData()) : nullptr;
}

void Show(const Engine::Ref<Engine::SceneObject>& badge, bool shown) {
    if (Engine::SceneObject* object = badge.Get()) {
        object->SetActive(shown);
    }
}

void Write(const Engine::Ref<Engine::AText>& label, std::string text) {
    if (Engine::AText* shown = label.Get()) {
        shown->SetText(std::move(text));
    }
}

}  // namespace

void StoreItemView::Init(Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel,
                         Di::Optional<IStoreViewModel> storeViewModel) {
    flyingTokenViewModel_ = std::move(flyingTokenViewModel);
    storeViewModel_ = std::move(storeViewModel);
}

// The base class starts first, then the button is connected. An item without a button simply never
// raises OnBuy.
void StoreItemView::OnStart() {
    ADisposableView::OnStart();
    if (Engine::Button* button = _buyButton.Get()) {
        *click_ = button->OnClick().Connect([this] { Buy(); });
    }
}

// The click handler holds a bare this, so its connection is given up before the base class takes
// the view down.
void StoreItemView::OnDestroy() {
    *click_ = {};
    ADisposableView::OnDestroy();
}

void StoreItemView::Buy() {
    // The tap is heard even when the press then leads nowhere for want of a store item.
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    if (storeItem_ == nullptr) {
        Framework::Log::Warn("StoreItemView::Buy(): '" + _id + "' has no store item, ignored.");
        return;
    }
    onBuy_->Raise(*this);
}

// Remembers the wish even when the button must stay off. After SetInteractable(true) on an
// unpriced item the button is off, and it comes on by itself once a price is found.
void StoreItemView::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (Engine::Button* button = _buyButton.Get()) {
        button->SetInteractable(interactable_ && priced_);
    }
}

void StoreItemView::SetData(StoreView* storeView, std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem) {
    storeView_ = storeView;
    storeItem_ = std::move(storeItem);
}

// The default amount and the discount label show different figures: the item data's default
// amount, hidden at 0, and the item's actual amount, written even when it is 0.
void StoreItemView::Populate() {
    if (storeItem_ == nullptr) {
        return;
    }
    PopulateDefaultAmount();
    PopulateBadges();
    Write(_discountAmountLabel, NumericUtils::CreditFormat(static_cast<float>(AmountOrZero())));
    PopulatePrice(_defaultPriceLabel);
}

void StoreItemView::PopulateBadges() {
    PopulateOldPriceBadge();
    PopulateBonusBadge();
    PopulateLabelBadge();
    PopulateSpecialBackground();
}

void StoreItemView::PopulateDefaultAmount() {
    const IStoreItemData* data = ItemData(storeItem_);
    const bool shown = data != nullptr && data->AmountDefault() != 0;
    if (shown) {
        Write(_defaultAmountLabel, NumericUtils::CreditFormat(static_cast<float>(data->AmountDefault())));
    }
    // The label has no badge object around it, so its own scene object is switched. Hiding it
    // leaves the old text in place, which is why the text is written only when shown.
    if (Engine::AText* label = _defaultAmountLabel.Get()) {
        label->Object().SetActive(shown);
    }
}

void StoreItemView::PopulateBonusBadge() {
    // Bonus is a whole percentage, 25 becoming "25%". Only 0 hides the badge.
    const bool shown = storeItem_ != nullptr && storeItem_->CustomData().Bonus() != 0;
    if (shown) {
        Write(_bonusAmountLabel, fmt::format("{}%", storeItem_->CustomData().Bonus()));
    }
    Show(_bonusBadge, shown);
}

void StoreItemView::PopulateLabelBadge() {
    const bool shown = storeItem_ != nullptr && !storeItem_->CustomData().Label().empty();
    if (shown) {
        Write(_label, storeItem_->CustomData().Label());
    }
    Show(_labelBadge, shown);
}

void StoreItemView::PopulateOldPriceBadge() {
    // The regular price of a sale is the server's dollar figure, shown crossed out, never paid.
    const bool shown = storeItem_ != nullptr && storeItem_->CustomData().PriceDefault() > 0;
    if (shown) {
        Write(_oldPriceLabel, NumericUtils::MoneyFormat(storeItem_->CustomData().PriceDefault()));
    }
    Show(_oldPriceBadge, shown);
}

void StoreItemView::PopulateSpecialBackground() {
    const IStoreItemData* data = ItemData(storeItem_);
    Show(_specialBackground, data != nullptr && data->SpecialBackground());
}

// Looks the price up by the catalogue item's id and treats a missing view model, item or price
// alike. The label is still written in that case, with empty text, so that a price from an earlier
// fill does not linger.
void StoreItemView::PopulatePrice(const Engine::Ref<Engine::AText>& label) {
    std::optional<std::string> price;
    if (storeItem_ != nullptr && storeViewModel_ != nullptr) {
        price = storeViewModel_->GetLocalizedPrice(storeItem_->Id());
    }
    priced_ = price.has_value();
    if (!priced_) {
        Framework::Log::Warn("StoreItemView: no platform price for '" + (storeItem_ ? storeItem_->Id() : _id) +
                             "', it cannot be bought.");
    }
    Write(label, price.value_or(std::string()));
    // Passes the remembered wish back in so that the button takes up the new priced_ value;
    // without this it would keep the state of the previous fill.
    SetInteractable(interactable_);
}

void StoreItemView::PopulateCoinsPrice(const Engine::Ref<Engine::AText>& label) {
    std::int32_t coins = 0;
    try {
        coins = storeItem_ != nullptr ? storeItem_->CoinsPrice() : 0;
        priced_ = storeItem_ != nullptr;
    } catch (const std::logic_error&) {
        Framework::Log::Warn("StoreItemView: '" + storeItem_->Id() + "' is not priced in coins.");
        priced_ = false;
    }
    Write(label, priced_ ? NumericUtils::CreditFormat(static_cast<float>(coins)) : std::string());
    SetInteractable(interactable_);
}

// Amount throws a logic_error for an item without a currency amount; the catch turns that into 0
// so that filling the view goes on.
std::int32_t StoreItemView::AmountOrZero() const {
    if (storeItem_ == nullptr) {
        return 0;
    }
    try {
        return storeItem_->Amount();
    } catch (const std::logic_error&) {
        return 0;
    }
}

Rx::Observable<Rx::Unit> StoreItemView::Collect() {
    if (flyingTokenViewModel_ == nullptr) {
        return Rx::Observable<>::ReturnUnit();
    }
    const IStoreItemData* data = ItemData(storeItem_);
    // The volley is sized by the default amount, not by Amount(); it is 0 when the item data is of
    // another kind.
    const int amount = data != nullptr ? static_cast<int>(data->AmountDefault()) : 0;
    const Engine::Transform& start = _tokenAnimationStart ? *_tokenAnimationStart.Get() : Object().Transform();
    const Engine::Vector3 world = start.Position();
    // Without a camera the position is taken to be in screen units already. Only x and y go into
    // the volley.
    const Engine::Vector3 screen = _viewCamera ? _viewCamera->WorldToScreenPoint(world) : world;
    return flyingTokenViewModel_->SendItemTokenVolley(_tokenItemId, {screen.x, screen.y}, amount, 0, 0.4f, 0.1f,
                                                      0, 0, 0);
}

void StoreItemView::SetActive(bool active) {
    isActive_ = active;
    Object().SetActive(active);
}

}  // namespace Tovak::Application
