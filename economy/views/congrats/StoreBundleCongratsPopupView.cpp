/*
 * Fills the pop-up from a bundle's store item: the payout first, then the art, booster objects and
 * background colours from the offer's custom data. The art comes later through a request whose
 * handle is kept, so a new SetData with art or the view's destruction drops the older one.
 */
#include "economy/views/congrats/StoreBundleCongratsPopupView.h"

#include <optional>
#include <utility>

#include "framework/logging/Log.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views {
namespace {

// Text that does not parse as a colour leaves the image with the colour it has.
void Tint(const Engine::Ref<Engine::Image>& image, const std::string& html) {
    if (Engine::Image* shown = image.Get()) {
        if (const std::optional<Engine::Color> color = Engine::Color::TryParseHtml(html)) {
            shown->SetColor(*color);
        }
    }
}

}  // namespace

void StoreBundleCongratsPopupView::SetData(std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                                           const std::vector<Framework::InventoryItem>& /*items*/) {
    if (storeItem == nullptr) {
        return;
    }
    if (RewardView* rewards = _rewards.Get()) {
        rewards->SetPayout(storeItem->GetPayout());
    }
    // The payout is already set here, so an item with other custom data still shows its rewards;
    // its art, booster objects and tints are left alone.
    const auto* offer = dynamic_cast<const IStoreOfferItemData*>(&storeItem->CustomData());
    if (offer == nullptr) {
        Framework::Log::Error("No bundle item in store item.");
        return;
    }
    if (imageViewModel_ != nullptr && !offer->ArtUrl.empty()) {
        // The callback holds a Ref and asks it again when the sprite comes, instead of relying on
        // a bare this.
        Engine::Ref<StoreBundleCongratsPopupView> self(this);
        imageRequest_.Dispose();
        imageRequest_ = imageViewModel_->RequestSprite(offer->ArtUrl, [self](std::shared_ptr<Engine::Sprite> sprite) {
            if (StoreBundleCongratsPopupView* shown = self.Get()) {
                shown->SetImage(std::move(sprite));
            }
        });
    }
    // The test of ActiveSelf means these two steps can only switch objects off. For a stacks offer
    // the single boosters go and the composite keeps its state; otherwise the reverse.
    for (const Engine::Ref<Engine::SceneObject>& booster : _boosterItems) {
        if (Engine::SceneObject* object = booster.Get()) {
            object->SetActive(object->ActiveSelf() && !offer->IsBoosterStacks);
        }
    }
    if (Engine::SceneObject* composite = _compositeBoosterItem.Get()) {
        composite->SetActive(composite->ActiveSelf() && offer->IsBoosterStacks);
    }
    Tint(_backgroundTop, offer->BackgroundTopColor);
    Tint(_backgroundBottom, offer->BackgroundBottomColor);
}

void StoreBundleCongratsPopupView::SetImage(std::shared_ptr<Engine::Sprite> sprite) {
    if (sprite == nullptr) {
        return;
    }
    if (Engine::Image* image = _image.Get()) {
        image->SetSprite(std::move(sprite));
        // Colour and visibility are set only once there is a sprite, so the image may stay tinted
        // or hidden until then.
        image->SetColor(Engine::Color::White());
        image->Object().SetActive(true);
    }
}

void StoreBundleCongratsPopupView::OnDestroy() {
    imageRequest_.Dispose();
    CongratsPopupView::OnDestroy();
}

}  // namespace Tovak::Application::Views
