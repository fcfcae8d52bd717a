/*
 * Plays a symbol's win animation with its sound, and uses the despawned mark set by the pool to
 * refuse position reads and activation. The default clip is remembered at creation, so Animate
 * plays an animation only once OnCreate has run. The audio service arrives through Init and may be
 * absent, in which case the animation plays silently.
 */
#include "slots/solo/SymbolView.h"

#include <stdexcept>

#include "framework/contracts/IAudioService.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Slots {

void SymbolView::Init(Di::Optional<Framework::IAudioService> audioService) {
    _audioService = std::move(audioService);
}

void SymbolView::OnCreate() {
    if (Engine::Animation* animation = _animation.Get()) {
        _animationState = animation->Clip();
    }
}

Rx::Observable<Rx::Unit> SymbolView::Animate(bool muteAnimationSound) {
    Rx::Observable<Rx::Unit> played = Rx::Observable<>::ReturnUnit();
    Engine::Animation* animation = _animation.Get();
    if (animation != nullptr && _animationState != nullptr) {
        animation->Stop();
        animation->Play(_animationState->Name());
        // The end is timed from the clip's length, not read from the player: a 1.5 second clip
        // completes after 1.5 seconds.
        played = Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(_animationState->Length()))
                     .AsUnitObservable();
    }
    if (muteAnimationSound || _animationSound == nullptr || _audioService == nullptr) {
        return played;
    }
    // Zip waits for a unit from both sides, so the later one decides: a 1 second clip with a 3
    // second sound ends at 3 seconds.
    return played.Zip(_audioService->PlaySoundAsObservable(_animationSound, 0, 1, 1, false),
                      [](Rx::Unit, Rx::Unit) { return Rx::Unit(); });
}

void SymbolView::AdjustToSymbol(const SymbolView& other) {
    Engine::Transform& transform = Object().Transform();
    transform.SetPosition(other.Object().Transform().Position());
    transform.SetLocalScale(other.Object().Transform().LocalScale());
}

Engine::Vector3 SymbolView::GetWorldPosition() const {
    if (_isDespawned) {
        throw std::logic_error("Getting world position of despawned symbol");
    }
    return Object().Transform().Position();
}

void SymbolView::SetSymbolViewActive(bool active) {
    if (!_isDespawned) {
        Object().SetActive(active);
    }
}

}  // namespace Tovak::Slots
