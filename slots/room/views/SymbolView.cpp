/*
 * Shows one symbol of a reel and recycles its copies through a pool for that symbol. Spawn hands
 * out an idle copy, or makes one, with its idle clip started; Despawn resets it, switches it off
 * and keeps it for the next Spawn. In between, the view plays its clips through one Animation
 * component, answers with observables that tell when to go on, and carries the badge of a
 * collection item. Pool and view share _isDespawned, which stops a second return and keeps an idle
 * copy from being switched on by its old holder.
 */
#include "slots/room/views/SymbolView.h"

#include <algorithm>
#include <stdexcept>

#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "platform/di/Injectable.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "slots/contracts/ISymbolSettings.h"
#include "slots/room/views/SlotSymbolPetAnimation.h"

namespace Tovak::SlotClient {

using Framework::Log;

// ---- Pool

SymbolView::Pool::Pool(std::shared_ptr<Di::ISceneTemplate> symbolTemplate, int symbolIndex, std::string code,
                       Engine::Transform* poolRoot, const Di::Instantiator* instantiator)
    : _template(std::move(symbolTemplate)),
      _index(symbolIndex),
      _code(std::move(code)),
      _root(poolRoot),
      _instantiator(instantiator) {}

// Only idle copies are destroyed here; views still handed out are not touched.
SymbolView::Pool::~Pool() {
    // The scene may have destroyed its idle copies already, when the game that owns the pool goes with it.
    for (const std::shared_ptr<SymbolView>& view : _idle) {
        if (!view->IsDestroyed()) {
            view->Object().Destroy();
        }
    }
}

std::shared_ptr<SymbolView> SymbolView::Pool::Create() {
    Engine::SceneObject* parent = _root ? &_root->Object() : nullptr;
    std::shared_ptr<SymbolView> view;
    if (_instantiator != nullptr) {
        view = _instantiator->InstantiateComponent<SymbolView>(*_template, parent);
    } else {
        // Without an instantiator the template is copied directly and the first SymbolView among
        // the copy's components is taken.
        const std::shared_ptr<Di::ISceneObject> copy = _template->Instantiate(parent, {});
        for (const Di::Injectable& component : copy->Components()) {
            if (auto found = component.As<SymbolView>()) {
                view = std::move(found);
                break;
            }
        }
        if (view == nullptr) {
            throw std::logic_error("The template of symbol '" + _code + "' has no SymbolView");
        }
    }
    // Counts the copies made, less those that Resize destroys.
    ++_made;
    // A new copy counts as despawned until Spawn clears the mark; Resize relies on this, as its
    // copies go straight to the idle list.
    view->_isDespawned = true;
    view->_index = _index;
    view->Object().SetName(_code);
    Reset(*view);
    return view;
}

// Undoes what a holder did to the transform, such as a scale taken over by AdjustToSymbol, and
// puts the view back at its parent's origin.
void SymbolView::Pool::Reset(SymbolView& view) {
    Engine::Transform& transform = view.Object().Transform();
    transform.SetLocalScale(Engine::Vector3(1, 1, 1));
    transform.SetLocalPosition(Engine::Vector3());
    transform.SetLocalRotation(Engine::Quaternion::Identity());
}

std::shared_ptr<ISlotSymbolView> SymbolView::Pool::Spawn() {
    std::shared_ptr<SymbolView> view;
    if (_idle.empty()) {
        view = Create();
    } else {
        view = std::move(_idle.back());
        _idle.pop_back();
    }
    view->Object().SetActive(true);
    view->_isDespawned = false;
    view->PlayIdleAnim();
    return view;
}

void SymbolView::Pool::Despawn(const std::shared_ptr<ISlotSymbolView>& symbol) {
    auto view = std::dynamic_pointer_cast<SymbolView>(symbol);
    // Null, a view of another class and a view already returned are ignored. Without the last
    // check a view returned twice would sit in the idle list twice and be handed out to two
    // holders.
    if (view == nullptr || view->_isDespawned) {
        return;
    }
    view->_isDespawned = true;
    // The badge stays on the view; only its last animation is forgotten, so that the next Spawn
    // does not bring a collect or skip state back.
    view->ResetCollectionItem();
    Reset(*view);
    view->Object().SetActive(false);
    _idle.push_back(std::move(view));
}

// Brings the idle list to exactly poolSize, a negative size counting as 0. With 2 idle copies and
// a size of 5, three are made; with 5 and a size of 2, three are destroyed. Views handed out do
// not count towards the size.
void SymbolView::Pool::Resize(int poolSize) {
    const auto target = static_cast<std::size_t>(std::max(poolSize, 0));
    while (_idle.size() < target) {
        std::shared_ptr<SymbolView> view = Create();
        view->Object().SetActive(false);
        _idle.push_back(std::move(view));
    }
    while (_idle.size() > target) {
        _idle.back()->Object().Destroy();
        _idle.pop_back();
        --_made;
    }
}

// ---- SymbolView

void SymbolView::Init(Di::Optional<Framework::IAudioService> audioService) {
    _audioService = std::move(audioService);
}

void SymbolView::OnCreate() {
    if (!_animation) {
        return;
    }
    // StartClip finds clips by name, so each one set is registered under its own name; a name
    // already present is left as it is.
    for (const auto& clip : {_idleClip, _winClip, _appearClip}) {
        if (clip != nullptr && _animation->State(clip->Name()) == nullptr) {
            _animation->AddClip(clip, clip->Name());
        }
    }
}

Engine::Vector3 SymbolView::GetWorldPosition() const {
    if (_isDespawned) {
        throw std::logic_error("Getting world position of despawned symbol");
    }
    return Object().Transform().Position();
}

// Ignored once despawned, so that a late call cannot show a copy lying in the pool.
void SymbolView::SetSymbolViewActive(bool active) {
    if (!_isDespawned) {
        Object().SetActive(active);
    }
}

Rx::Observable<Rx::Unit> SymbolView::PlayWinAnim(bool muteSound) {
    // The sound does not depend on the clip: with no win clip it still plays, and the observable
    // completes at once.
    if (!muteSound && _animationSound != nullptr && _audioService != nullptr) {
        _audioService->PlaySound(_animationSound, 0, 1);
    }
    return PlayAnim(_winClip, false);
}

void SymbolView::PlayIdleAnim() {
    StartClip(_idleClip, false);
}

Rx::Observable<Rx::Unit> SymbolView::PlayAppearAnim(bool looped) {
    return PlayAnim(_appearClip, looped);
}

Rx::Observable<Rx::Unit> SymbolView::StopAppearAnim() {
    return StopAnim(_appearClip);
}

// Restarts the clip from its beginning, even if it is already running. False means there was no
// clip, no Animation or no state of that name, which PlayAnim treats as nothing to wait for.
bool SymbolView::StartClip(const std::shared_ptr<const Engine::AnimationClip>& clip, bool looped) {
    Engine::AnimationState* state =
        (clip != nullptr && _animation) ? _animation->State(clip->Name()) : nullptr;
    if (state == nullptr) {
        return false;
    }
    state->SetWrapMode(looped ? Engine::WrapMode::Loop : Engine::WrapMode::Once);
    state->SetTime(0);
    state->SetSpeed(1);
    _animation->Play(clip->Name());
    return true;
}

Rx::Observable<Rx::Unit> SymbolView::PlayAnim(const std::shared_ptr<const Engine::AnimationClip>& clip,
                                              bool looped) {
    if (!StartClip(clip, looped)) {
        return Rx::Observable<>::ReturnUnit();
    }
    // A loop has no end to report, so a caller must not wait for this observable to complete;
    // StopAppearAnim returns its own and does not finish this one.
    if (looped) {
        return Rx::Observable<>::Never();
    }
    // The end is timed, not read from the animation: a clip of 1.5 seconds reports after 1.5
    // seconds and one more frame. Stopping the clip early does not bring the report forward.
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(static_cast<double>(clip->Length())))
        .DelayFrame(1)
        .AsUnitObservable();
}

Rx::Observable<Rx::Unit> SymbolView::StopAnim(const std::shared_ptr<const Engine::AnimationClip>& clip) {
    if (clip != nullptr && _animation && _animation->State(clip->Name()) != nullptr) {
        _animation->Stop(clip->Name());
    }
    return Rx::Observable<>::ReturnUnit();
}

void SymbolView::SetCollectionItem(bool hasItem,
                                   const std::shared_ptr<const Api::SlotRoomCollectionItem>& item) {
    if (hasItem && item != nullptr) {
        // A badge already there is kept, so repeated calls for the same landed symbol do not stack
        // copies.
        if (!_petIcon) {
            SetCellPetIcon();
        }
        return;
    }
    if (_petIcon) {
        _petIcon->Object().DestroyImmediate();
        // Cleared along with the object, so that the next item makes a new badge.
        _petIcon = nullptr;
    }
}

void SymbolView::SetCellPetIcon() {
    if (_petTemplate == nullptr) {
        return;
    }
    Engine::SceneObject* parent = &Object();
    if (!_collectionItemContainer) {
        // A missing container is logged but does not stop the badge, which then hangs on the
        // symbol's own object.
        Log::Error("_collectionItemContainer is null for symbol '" + Object().Name() + "'");
    } else {
        parent = &_collectionItemContainer->Object();
    }
    const std::shared_ptr<Di::ISceneObject> copy = _petTemplate->Instantiate(parent, {});
    Engine::SceneObject* badge = Engine::SceneObject::From(copy.get());
    _petIcon = badge != nullptr ? badge->GetComponent<SlotSymbolPetAnimation>() : nullptr;
}

void SymbolView::ResetCollectionItem() {
    if (_petIcon) {
        _petIcon->ResetCollectionItem();
    }
}

void SymbolView::PlayCollectionCollectAnim() {
    if (_petIcon) {
        _petIcon->PlayCollectAnimation();
    }
}

void SymbolView::PlayCollectionSkipAnim() {
    if (_petIcon) {
        _petIcon->PlaySkipAnimation();
    }
}

// Takes the world position but the local scale, so the two views match in size only when their
// parents are scaled alike.
void SymbolView::AdjustToSymbol(const SymbolView& other) {
    Object().Transform().SetPosition(other.Object().Transform().Position());
    Object().Transform().SetLocalScale(other.Object().Transform().LocalScale());
}

// ---- SymbolViewPoolFactory

std::unique_ptr<ISymbolViewPool> SymbolViewPoolFactory::CreatePool(const ISymbolSettings& setting,
                                                                   int symbolIndex,
                                                                   Engine::Transform* poolRoot) {
    // The pool gets the instantiator as a plain pointer, so the instantiator must outlive the
    // pool; with null, Create copies the template itself.
    return std::make_unique<SymbolView::Pool>(setting.Prefab(), symbolIndex, setting.Code(), poolRoot,
                                              _instantiator.get());
}

// Destroys the view's object without returning it to a pool; null or a symbol of another class is
// ignored.
void SymbolViewPoolFactory::Destroy(const std::shared_ptr<ISlotSymbolView>& symbol) {
    if (auto* view = dynamic_cast<SymbolView*>(symbol.get())) {
        view->Object().Destroy();
    }
}

}  // namespace Tovak::SlotClient
