/*
 * Flies a caught animal from a screen point to its slot in the collection bar. SetItemToTopHud
 * finds the collection and loads its art, SetItem counts the flight and handles its outcome, and
 * Fly fills the slots, opens the bar, moves the image and closes the bar again. SpeedUp may be
 * called meanwhile: it changes the animator, the running tweens and the duration used by later
 * ones, and these changes last until the count of running flights returns to zero and Reset runs.
 */
#include "collections/views/CollectionTopHudView.h"

#include <functional>
#include <utility>

#include "collections/contracts/ICollectionsService.h"
#include "collections/views/CollectionItemView.h"
#include "collections/views/CollectionTopHudCollectionItemView.h"
#include "framework/Config.h"
#include "framework/animation/AnimatorExtensions.h"
#include "framework/logging/Log.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "platform/tween/TransformTweens.h"
#include "protocol/common/Collection.pb.h"

namespace Tovak::Application::Views {
namespace {

// A screen point in the camera's world, at the depth of its near plane's middle; the point itself without
// a camera (a canvas drawn over the screen).
Engine::Vector3 ScreenToWorld(const Engine::Camera* camera, Engine::Vector2 screen, float z) {
    if (camera == nullptr) {
        return {screen.x, screen.y, z};
    }
    Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The given depth replaces the one the camera returns, so the flying object stays in its own
    // plane.
    world.z = z;
    return world;
}

Engine::Vector2 WorldToScreen(const Engine::Camera* camera, Engine::Vector3 world) {
    if (camera == nullptr) {
        return {world.x, world.y};
    }
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

}  // namespace

// Must run before SetItemToTopHud, which returns at once without a service.
void CollectionTopHudView::Init(std::shared_ptr<ICollectionsService> collectionsService) {
    _collectionsService = std::move(collectionsService);
}

void CollectionTopHudView::SetItemToTopHud(const std::string& itemId, Api::CollectionItemRarity rarity,
                                           Engine::Vector2 startScreenPoint, Engine::Vector2 size) {
    if (_collectionsService == nullptr) {
        return;
    }
    std::shared_ptr<const Api::Collection> collection = _collectionsService->FindCollectionByItemId(itemId);
    if (collection == nullptr) {
        return;
    }
    // Hides the slots until Fly has refilled them, so the former collection's figures are not seen
    // under the new flight.
    if (_collection) {
        _collection->Object().SetActive(false);
    }
    // Art of another collection is let go before the new load; art of the same one stays until the
    // load replaces it.
    if (_collectionsData != nullptr && _collectionsData->CollectionId() != collection->collection_id()) {
        ClearSpriteData();
    }
    // Fly sets a picture only if the art has one for the item, so this sprite keeps the previous
    // animal's picture from being shown again.
    if (Engine::Image* image = _flyingItemImage.Get()) {
        const auto general = _collectionsService->GeneralData();
        image->SetSprite(general != nullptr ? general->UnknownItemSprite() : nullptr);
    }
    const std::string collectionId = collection->collection_id();
    Engine::Ref<CollectionTopHudView> self(this);
    // The error log stands before Retry, so each failed attempt is logged. The last error has
    // therefore been reported already, and the empty error handler only ends the chain.
    _loading->Set(
        _collectionsService->LoadCollectionData(collectionId, true)
            .DoOnError([collectionId](std::exception_ptr error) {
                Framework::Log::Error(
                    "[CollectionTopHudView] LoadCollectionData(" + collectionId + ") failed",
                    std::move(error));
            })
            .Retry(Framework::Config::HttpApiRequestRetryCount, Framework::Config::HttpApiRequestRetryDelay)
            .Take(1)
            .Subscribe(
                [self, itemId, rarity, startScreenPoint, size,
                 collection](const std::shared_ptr<const CollectionSpriteCollectionItemData>& data) {
                    if (CollectionTopHudView* view = self.Get()) {
                        // Stored first because SetItem and Fly read the art from the field, not
                        // from a parameter.
                        view->_collectionsData = data;
                        view->SetItem(itemId, rarity, startScreenPoint, size, collection)
                            .BindTo(view->Token())
                            .Forget();
                    }
                },
                [](std::exception_ptr) {}));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle across the awaits.
Tasks::Task<> CollectionTopHudView::SetItem(std::string itemId, Api::CollectionItemRarity rarity,
                                            Engine::Vector2 startScreenPoint, Engine::Vector2 size,
                                            std::shared_ptr<const Api::Collection> collection) {
    // Returns before the flight is counted, so the counter needs no correction.
    if (_collectionsData == nullptr) {
        Framework::Log::Error("[CollectionTopHudView] collection " + collection->collection_id() +
                              " has no art; " + itemId + " does not fly");
        co_return;
    }
    // The token follows the view's destruction, which ends the waits inside Fly.
    auto source = std::make_shared<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource({CancelOnDestroy()}));
    ++_flightsRunning;
    const Tasks::Outcome<> outcome =
        co_await Tasks::Try(Fly(itemId, rarity, startScreenPoint, size, collection, source->Token()));
    source->Dispose();
    // A cancelled flight leaves here without touching the bar, since the view is being destroyed.
    if (outcome.IsCanceled()) {
        co_return;
    }
    // A failed flight is logged but still counted as ended below, so that Reset is reached all the
    // same.
    if (!outcome.Succeeded()) {
        Framework::Log::Error(outcome.Error());
    }
    // The speed-up lasts while flights follow each other; the last one to end sets the bar back.
    if (--_flightsRunning == 0) {
        Reset();
    }
}

Tasks::Task<> CollectionTopHudView::Fly(std::string itemId, Api::CollectionItemRarity rarity,
                                        Engine::Vector2 startScreenPoint, Engine::Vector2 size,
                                        std::shared_ptr<const Api::Collection> collection,
                                        Tasks::CancellationToken token) {
    Engine::SceneObject* flying = _flyingItem.Get();
    Engine::Image* image = _flyingItemImage.Get();
    CollectionTopHudCollectionItemView* slots = _collection.Get();
    if (flying == nullptr || image == nullptr || slots == nullptr) {
        co_return;
    }
    // The flying object's own z is used for both the start and the target, so the flight stays in
    // one plane.
    const float depth = flying->Transform().Position().z;
    const Engine::Vector3 start = ScreenToWorld(_flyingItemCamera.Get(), startScreenPoint, depth);
    if (auto picture = _collectionsData->GetCollectedSVGImageById(itemId)) {
        image->SetSprite(std::move(picture));
        flying->SetActive(true);
    }
    image->SetMaterial(_collectionsService->GeneralData() != nullptr
                           ? _collectionsService->GeneralData()->GetMaterialForRaritySprite(rarity)
                           : nullptr);
    // The previous flight switched off this inner image, while the outer object stayed active.
    image->Object().SetActive(true);
    flying->Transform().SetPosition(start);
    // The image measures one unit, so the scale is the size itself: a size of 200 by 180 gives a
    // scale of 200 and 180.
    image->Object().Transform().SetLocalScale({size.x, size.y, 0});
    if (_frameTwoRows) {
        // Five animals fit the first row; the sixth brings in the taller frame.
        _frameTwoRows->SetActive(collection->items_size() >
                                 CollectionTopHudCollectionItemView::FirstRowPlaces);
    }

    Rx::Observable<Rx::Unit> filled = slots->SetData(_collectionsService, collection, rarity);
    co_await Tasks::ToTask(std::move(filled), token);
    // Taken off while the slots are still hidden and given back by AddItem on landing, so the
    // count visibly rises when the animal arrives.
    slots->SubtractItem(itemId);
    slots->Object().SetActive(true);
    if (_animator) {
        co_await Framework::AnimatorExtensions::WaitForAnimation(*_animator, StateParameterName, 1, token);
    }

    // Measured only after the opening animation, because a bar still scaled down would put the
    // slot too near its pivot. The point goes through screen coordinates since the bar and the
    // flying image may be seen by different cameras.
    const Engine::Vector2 slotOnScreen =
        WorldToScreen(_camera.Get(), GetItemTransformById(itemId).Position());
    const Engine::Vector3 target = ScreenToWorld(_flyingItemCamera.Get(), slotOnScreen, depth);
    Tween::Tweener move =
        Tween::DOMove(flying->Transform(), target, _flyingAnimalDuration).SetEase(_easeCurve);
    Tween::Tweener scale = Tween::DOScale(
        image->Object().Transform(), {LandedScale * size.x, LandedScale * size.y, 0}, _flyingAnimalDuration);
    // Kept so that SpeedUp can reach tweens that are already running.
    _flyingAnimalTweens.push_back(move);
    _flyingAnimalTweens.push_back(scale);
    _collectionsService->TryStartTutorial(2);
    // Named before it is awaited: GCC 12 destroys a temporary of a co_await expression twice.
    std::function<bool()> stillFlying = [move, scale] { return move.IsActive() || scale.IsActive(); };
    co_await Tasks::WaitWhile(stillFlying, token);

    image->Object().SetActive(false);
    slots->AddItem(itemId);
    // Pulses the bar, then scales it away; each step is awaited, so the flight counts as running
    // until the bar has closed.
    if (_animator) {
        co_await Framework::AnimatorExtensions::WaitForAnimation(*_animator, StateParameterName, 2, token);
        co_await Framework::AnimatorExtensions::WaitForAnimation(*_animator, StateParameterName, 0, token);
    }
}

// Factors multiply: two calls with 2 give four times the animator speed and a quarter of the
// duration. Running tweens have a fixed duration, so their time scale is raised instead; tweens
// created later take the shorter duration.
void CollectionTopHudView::SpeedUp(float factor) {
    // Zero would divide the duration by zero, and a negative factor would make it negative.
    if (factor <= 0) {
        return;
    }
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetSpeed(animator->Speed() * factor);
    }
    for (Tween::Tweener& tween : _flyingAnimalTweens) {
        if (tween.IsActive()) {
            tween.SetTimeScale(tween.TimeScale() * factor);
        }
    }
    _flyingAnimalDuration /= factor;
}

void CollectionTopHudView::Reset() {
    if (Engine::Animator* animator = _animator.Get()) {
        // Set to 1 outright, so it does not matter how many factors were applied.
        animator->SetSpeed(1);
    }
    _flyingAnimalTweens.clear();
    _flyingAnimalDuration = FlightDuration;
}

// Yields a transform in every case. The bar stands in when the service, the collection or the slot
// is not there, and the view's own object when there is no animator either. The slots must be
// filled before the call for the item's own place to be found.
Engine::Transform& CollectionTopHudView::GetItemTransformById(const std::string& itemId) const {
    Engine::Transform& bar = _animator ? _animator->Object().Transform() : Object().Transform();
    if (_collectionsService == nullptr || _collectionsService->FindCollectionByItemId(itemId) == nullptr ||
        !_collection) {
        return bar;
    }
    CollectionItemView* slot = _collection->GetItemById(itemId);
    return slot != nullptr ? slot->Object().Transform() : bar;
}

void CollectionTopHudView::ClearSpriteData() {
    _collectionsData = nullptr;
}

void CollectionTopHudView::OnDestroy() {
    ADisposableView::OnDestroy();
    // Ends a load still under way, so its result cannot put art back after the release below.
    _loading->Dispose();
    ClearSpriteData();
}

}  // namespace Tovak::Application::Views
