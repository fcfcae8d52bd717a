#pragma once

#include <memory>

#include "framework/contracts/IAudioService.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "slots/contracts/solo/ISymbolSettings.h"

namespace Tovak::Engine {
class AnimationClip;
class AudioClip;
struct Vector3;
}  // namespace Tovak::Engine

namespace Tovak::Slots {

// One symbol (or its win animation) on a solo game's reel: its win animation is the default clip of its
// animation player, with an optional sound. Its instances come from its symbol's pools, which give it the
// symbol's hash and mark it spawned or despawned; a spawn starts no animation.
class SymbolView : public Engine::Component {
public:
    // Set in the template; both optional.
    Engine::Ref<Engine::Animation> _animation;
    std::shared_ptr<Engine::AudioClip> _animationSound;
    using References = Engine::References<&SymbolView::_animation>;

    void Init(Di::Optional<Framework::IAudioService> audioService);
    using Level = Di::Level<SymbolView>;
    using Injection = Di::Method<&SymbolView::Init>;

    int SymbolHash() const { return _symbolHash; }
    bool IsDespawned() const { return _isDespawned; }

    void SetSymbolHash(int symbolHash) { _symbolHash = symbolHash; }
    void SetDespawned(bool isDespawned) { _isDespawned = isDespawned; }

    // Plays the win animation once (and its sound unless muted); one unit when both have ended, at once
    // when there is neither.
    Rx::Observable<Rx::Unit> Animate(bool muteAnimationSound);
    // Takes the other view's world position and local scale.
    void AdjustToSymbol(const SymbolView& other);
    // The reel's speed as the view is placed; a solo symbol draws the same at any speed.
    void SetSpeed(float /*speed*/) {}
    // Throws std::logic_error "Getting world position of despawned symbol" for a view in its pool.
    Engine::Vector3 GetWorldPosition() const;
    // Ignored for a view in its pool.
    void SetSymbolViewActive(bool active);

protected:
    // Remembers the animation player's default clip.
    void OnCreate() override;

private:
    int _symbolHash = ParsedSymbol::BlankSymbolHash;
    bool _isDespawned = true;
    std::shared_ptr<const Engine::AnimationClip> _animationState;
    std::shared_ptr<Framework::IAudioService> _audioService;
};

}  // namespace Tovak::Slots
