#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/popups/RewardView.h"
#include "economy/contracts/store/OfferTimerView.h"
#include "economy/contracts/store/StoreItemView.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// One title picture of an offer, shown when the offer's title colour names its key.
class StoreOfferImageData : public Engine::Component {
public:
    std::string Key;
    Engine::Ref<Engine::Image> Image;
    using Level = Di::Level<StoreOfferImageData>;
    using References = Engine::References<&StoreOfferImageData::Image>;
};

// One server bundle of the offers panel: its art, colours, title, contents, price, countdown and purchase
// counter, all from the bundle's offer data. Hides itself when its countdown ends.
class StoreOfferItemView : public StoreItemView {
public:
    Engine::Ref<Engine::AText> _price;
    Engine::Ref<Engine::AText> _title;
    Engine::Ref<Engine::AText> _purchaseLimit;
    Engine::Ref<Engine::SceneObject> _loader;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Image> _backgroundTop;
    Engine::Ref<Engine::Image> _backgroundBottom;
    std::vector<Engine::Ref<StoreOfferImageData>> _titleImages;
    Engine::Ref<RewardView> _rewards;
    Engine::Ref<OfferTimerView> _timer;
    std::vector<Engine::Ref<Engine::SceneObject>> _boosterItems;
    Engine::Ref<Engine::SceneObject> _compositeBoosterItem;
    using Level = Di::Level<StoreOfferItemView, StoreItemView>;
    using References =
        Engine::References<&StoreOfferItemView::_price, &StoreOfferItemView::_title,
                           &StoreOfferItemView::_purchaseLimit, &StoreOfferItemView::_loader,
                           &StoreOfferItemView::_image, &StoreOfferItemView::_backgroundTop,
                           &StoreOfferItemView::_backgroundBottom, &StoreOfferItemView::_titleImages,
                           &StoreOfferItemView::_rewards, &StoreOfferItemView::_timer,
                           &StoreOfferItemView::_boosterItems, &StoreOfferItemView::_compositeBoosterItem>;

    void Populate() override;
    // "2/5", shown only for a limit above 0.
    void SetPurchaseLimits(int count, int limit);
    // The bundle's art in place of the loader; none changes nothing.
    void SetImage(std::shared_ptr<Engine::Sprite> sprite);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnTimerCompleted();

    Engine::NotCopied<Core::EventConnection> timerCompleted_;
};

}  // namespace Tovak::Application::Views
