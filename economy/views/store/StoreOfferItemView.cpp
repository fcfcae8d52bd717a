/*
 * Fills one offer tile from the store item its base class holds and keeps it current afterwards.
 * Populate reads the item's custom data as offer data and pushes it into the optional scene parts,
 * skipping those that are not set. Art and purchase counters come later through SetImage and
 * SetPurchaseLimits, since StoreOfferView requests them apart from the offer data. The countdown
 * reports back through a connection made in OnStart and dropped in OnDestroy.
 */
#include "economy/views/store/StoreOfferItemView.h"

#include <optional>
#include <utility>

#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views {
namespace {

// An empty text hides the badge object and leaves the label's text untouched.
void Badge(const Engine::Ref<Engine::AText>& label, const Engine::Ref<Engine::SceneObject>& badge,
           const std::string& text) {
    if (!text.empty()) {
        if (Engine::AText* shown = label.Get()) {
            shown->SetText(text);
        }
    }
    if (Engine::SceneObject* object = badge.Get()) {
        object->SetActive(!text.empty());
    }
}

// A colour string that does not parse leaves the image's present colour.
void Tint(const Engine::Ref<Engine::Image>& image, const std::string& html) {
    if (Engine::Image* shown = image.Get()) {
        if (const std::optional<Engine::Color> color = Engine::Color::TryParseHtml(html)) {
            shown->SetColor(*color);
        }
    }
}

}  // namespace

void StoreOfferItemView::OnStart() {
    StoreItemView::OnStart();
    if (OfferTimerView* timer = _timer.Get()) {
        *timerCompleted_ = timer->TimerCompleted().Connect([this] { OnTimerCompleted(); });
    }
}

void StoreOfferItemView::OnDestroy() {
    *timerCompleted_ = {};
    StoreItemView::OnDestroy();
}

void StoreOfferItemView::Populate() {
    if (StoreItem() == nullptr) {
        return;
    }
    // The id is taken over before the cast below, so it is set for this item even when the custom
    // data is no offer.
    _id = StoreItem()->Id();
    const auto* offer = dynamic_cast<const IStoreOfferItemData*>(&StoreItem()->CustomData());
    if (offer == nullptr) {
        Framework::Log::Error("No bundle item in store item.");
        return;
    }
    Badge(_oldPriceLabel, _oldPriceBadge, offer->FullPrice);
    Badge(_bonusAmountLabel, _bonusBadge, offer->BadgePercents);
    PopulateLabelBadge();
    if (RewardView* rewards = _rewards.Get()) {
        rewards->SetPayout(StoreItem()->GetPayout());
    }
    for (const Engine::Ref<Engine::SceneObject>& booster : _boosterItems) {
        if (Engine::SceneObject* object = booster.Get()) {
            // This step and the composite one below can switch objects off but not on: an inactive
            // one stays so. With IsBoosterStacks true the single boosters go and the composite
            // keeps its state; with false it is the other way round.
            object->SetActive(object->ActiveSelf() && !offer->IsBoosterStacks);
        }
    }
    if (Engine::SceneObject* composite = _compositeBoosterItem.Get()) {
        composite->SetActive(composite->ActiveSelf() && offer->IsBoosterStacks);
    }
    PopulatePrice(_price);
    if (Engine::AText* title = _title.Get()) {
        title->SetText(StoreItem()->DisplayName());
    }
    // Limit 0 hides the counter left from an earlier fill until StoreOfferView::RefreshLimits
    // brings real numbers.
    SetPurchaseLimits(0, 0);
    Tint(_backgroundTop, offer->BackgroundTopColor);
    Tint(_backgroundBottom, offer->BackgroundBottomColor);
    for (const Engine::Ref<StoreOfferImageData>& ref : _titleImages) {
        if (StoreOfferImageData* image = ref.Get()) {
            // The match is exact, so a TitleColor that equals no Key hides the whole set of title
            // pictures.
            image->Object().SetActive(image->Key == offer->TitleColor);
        }
    }
    if (Engine::SceneObject* loader = _loader.Get()) {
        loader->SetActive(false);
    }
    if (OfferTimerView* timer = _timer.Get()) {
        timer->SetData(offer->TimerUntil);
    }
    Object().SetActive(offer->IsStoreAvailable && IsActive());
}

void StoreOfferItemView::SetPurchaseLimits(int count, int limit) {
    if (Engine::AText* label = _purchaseLimit.Get()) {
        label->SetText(Core::Format("{0}/{1}", count, limit));
        label->Object().SetActive(limit > 0);
    }
}

void StoreOfferItemView::SetImage(std::shared_ptr<Engine::Sprite> sprite) {
    if (sprite == nullptr) {
        return;
    }
    if (Engine::SceneObject* loader = _loader.Get()) {
        loader->SetActive(false);
    }
    if (Engine::Image* image = _image.Get()) {
        image->SetSprite(std::move(sprite));
        image->SetColor(Engine::Color::White());
        image->Object().SetActive(true);
    }
}

void StoreOfferItemView::OnTimerCompleted() {
    Framework::Log::Warn("StoreOfferItemView::OnTimerCompleted(" + Id() + ")");
    SetActive(false);
}

}  // namespace Tovak::Application::Views
