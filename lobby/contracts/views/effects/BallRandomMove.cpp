/*
 * Layers two independent motions on one rectangle: OnUpdate sets the position from noise each
 * frame, while Rock runs a rotation tween that starts its successor on completion.
 */
#include "lobby/contracts/views/effects/BallRandomMove.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tovak::Application {

void BallRandomMove::OnStart() {
    if (!_rect) {
        _rect = &Object().TransformAs<Engine::RectTransform>();
    }
    // The drift is added to this fixed point rather than to the last position, so it can't wander
    // off.
    _startPos = _rect->AnchoredPosition();
    offset = Core::Random::Shared().Range(0.0f, 100.0f);
    Rock();
}

void BallRandomMove::Rock() {
    Core::Random& random = Core::Random::Shared();
    const float angle = random.Range(_rotationRange.x, _rotationRange.y);
    const float duration = random.Range(2.0f, 4.0f);
    Engine::Vector3 euler = _rect->LocalEulerAngles();
    // The yoyo ends where it began, so swings don't add up: from 10 with an angle of 40 it turns
    // to 50 and back to 10.
    euler.z += angle;
    Engine::Ref<BallRandomMove> self(this);
    // There and back, then another random swing.
    Tween::DOLocalRotate(*_rect, euler, duration)
        .SetEase(_easyType)
        .SetLoops(2, Tween::LoopType::Yoyo)
        .SetTarget(Object())
        .OnComplete([self] {
            if (self) {
                self->Rock();
            }
        });
}

void BallRandomMove::OnUpdate() {
    const float time = static_cast<float>(Object().World()->Loop().Time()) * speed + offset;
    // Swapping the noise coordinates gives x and y different paths.
    _rect->SetAnchoredPosition({_startPos.x + amplitude * Engine::Mathf::PerlinNoise(time, 0),
                                _startPos.y + amplitude * Engine::Mathf::PerlinNoise(0, time)});
}

void BallRandomMove::OnDestroy() {
    Tween::Kill(Object());
}

}  // namespace Tovak::Application
