#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collections/contracts/ICollectionsService.h"
#include "framework/contracts/ICollectionTopHudView.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Api {
class Collection;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Animator;
class Camera;
class Image;
class SceneObject;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class CollectionTopHudCollectionItemView;

// The top bar's collection bar: a caught animal collected from its reward flies from the pop-up into its
// slot among its collection's animals in the caught rarity, which then counts it. The bar's animator runs
// "state" 1 before the flight, 2 after the landing and 0 at the end; a speed-up hurries the running flight
// and the next ones until the flights are over. Main thread only.
class CollectionTopHudView : public Framework::ADisposableView, public Framework::ICollectionTopHudView {
public:
    static constexpr std::string_view StateParameterName = "state";
    static constexpr float FlightDuration = 1;
    static constexpr float LandedScale = 0.25f;

    Engine::Ref<Engine::Animator> _animator;
    // Both optional: without them screen points are the canvas's own.
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Camera> _flyingItemCamera;
    Engine::Ref<Engine::SceneObject> _flyingItem;
    Engine::Ref<Engine::SceneObject> _frameTwoRows;
    Engine::Ref<Engine::Image> _flyingItemImage;
    Engine::Ref<CollectionTopHudCollectionItemView> _collection;
    Engine::AnimationCurve _easeCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    void Init(std::shared_ptr<ICollectionsService> collectionsService);
    using Level = Di::Level<CollectionTopHudView, Framework::ADisposableView>;
    using Injection = Di::Method<&CollectionTopHudView::Init>;
    using References =
        Engine::References<&CollectionTopHudView::_animator, &CollectionTopHudView::_camera,
                           &CollectionTopHudView::_flyingItemCamera, &CollectionTopHudView::_flyingItem,
                           &CollectionTopHudView::_frameTwoRows, &CollectionTopHudView::_flyingItemImage,
                           &CollectionTopHudView::_collection>;

    void SetItemToTopHud(const std::string& itemId, Api::CollectionItemRarity rarity,
                         Engine::Vector2 startScreenPoint, Engine::Vector2 size) override;
    void SpeedUp(float factor) override;
    void Reset();
    // The item's slot; the bar itself when the item has no collection or no slot.
    Engine::Transform& GetItemTransformById(const std::string& itemId) const;
    void ClearSpriteData();

    float FlyingAnimalDuration() const { return _flyingAnimalDuration; }

protected:
    void OnDestroy() override;

private:
    Tasks::Task<> SetItem(std::string itemId, Api::CollectionItemRarity rarity,
                          Engine::Vector2 startScreenPoint, Engine::Vector2 size,
                          std::shared_ptr<const Api::Collection> collection);
    Tasks::Task<> Fly(std::string itemId, Api::CollectionItemRarity rarity, Engine::Vector2 startScreenPoint,
                      Engine::Vector2 size, std::shared_ptr<const Api::Collection> collection,
                      Tasks::CancellationToken token);

    std::shared_ptr<const CollectionSpriteCollectionItemData> _collectionsData;
    float _flyingAnimalDuration = FlightDuration;
    std::vector<Tween::Tweener> _flyingAnimalTweens;
    int _flightsRunning = 0;
    std::shared_ptr<ICollectionsService> _collectionsService;
    Engine::NotCopied<Rx::SerialDisposable> _loading;
};

}  // namespace Tovak::Application::Views
