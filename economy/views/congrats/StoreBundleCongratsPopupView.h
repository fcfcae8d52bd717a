/*
 * Declares the bundle's pop-up, which works in two stages: SetData applies what the store item
 * holds at once, and SetImage adds the art when its request answers. The pending request belongs
 * to the view and ends with it.
 */
#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/popups/CongratsPopupView.h"
#include "economy/contracts/popups/RewardView.h"
#include "framework/images/IImageViewModel.h"
#include "platform/engine/ui/Image.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Engine {
// A forward declaration is enough, as the header only passes the sprite in a shared pointer.
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The congratulation of an offer bundle: the bundle's contents, art and colours.
class StoreBundleCongratsPopupView final : public CongratsPopupView {
public:
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Image> _backgroundTop;
    Engine::Ref<Engine::Image> _backgroundBottom;
    Engine::Ref<RewardView> _rewards;
    // Shown one by one when the offer does not stack its boosters; the composite object below
    // stands in for them when it does.
    std::vector<Engine::Ref<Engine::SceneObject>> _boosterItems;
    Engine::Ref<Engine::SceneObject> _compositeBoosterItem;
    using Level = Di::Level<StoreBundleCongratsPopupView, CongratsPopupView>;
    using References = Engine::References<&StoreBundleCongratsPopupView::_image,
                                          &StoreBundleCongratsPopupView::_backgroundTop,
                                          &StoreBundleCongratsPopupView::_backgroundBottom,
                                          &StoreBundleCongratsPopupView::_rewards,
                                          &StoreBundleCongratsPopupView::_boosterItems,
                                          &StoreBundleCongratsPopupView::_compositeBoosterItem>;

    // The image view model is optional: without it SetData requests no art and fills the rest as
    // usual.
    void Init(Di::Optional<Framework::IImageViewModel> imageViewModel) { imageViewModel_ = std::move(imageViewModel); }
    using Injection = Di::Method<&StoreBundleCongratsPopupView::Init>;

    void SetData(std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                 const std::vector<Framework::InventoryItem>& items) override;
    // The bundle's art; none changes nothing.
    void SetImage(std::shared_ptr<Engine::Sprite> sprite);

protected:
    // Drops the art request before the base class tears down.
    void OnDestroy() override;

private:
    std::shared_ptr<Framework::IImageViewModel> imageViewModel_;
    // Holds at most one request, since SetData disposes the old one before it stores the next.
    Rx::Disposable imageRequest_;
};

}  // namespace Tovak::Application::Views
