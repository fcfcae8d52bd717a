/*
 * Flies an object from a start point to a card cell with a tween and passes triggers to the
 * flyer's and the cell's animators. SendTo remembers the cell's animator, which PlayCellAnim and
 * PlayCellNormalAnim use afterwards. StopEffect schedules a delayed return to the start, held in a
 * single subscription.
 */
#include "mocks/scenes/prototype/TechArt_BoosterTween.h"

#include <cstdint>

#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Mock {

// A pending return stays with the original: returning_ is not in this list. A new field has to be
// added here by hand, or copies get its default.
TechArt_BoosterTween::TechArt_BoosterTween(const TechArt_BoosterTween& other)
    : Engine::Component(other),
      _startPoint(other._startPoint),
      _targetPoint(other._targetPoint),
      _animator(other._animator),
      _cellAnimator(other._cellAnimator),
      isPath(other.isPath),
      isEasy(other.isEasy),
      _ease(other._ease),
      _easeCurve(other._easeCurve),
      _pathType(other._pathType),
      _pathMode(other._pathMode),
      _tweenTime(other._tweenTime),
      _debugRange(other._debugRange),
      _curCellAnim(other._curCellAnim) {}

TechArt_BoosterTween::~TechArt_BoosterTween() {
    returning_.Get().Dispose();
}

void TechArt_BoosterTween::OnDestroy() {
    returning_.Get().Dispose();
}

void TechArt_BoosterTween::Fire(Engine::Animator* animator, const std::string& trigger) {
    if (animator) {
        animator->SetTrigger(trigger);
    }
}

// The cross product with the z axis turns the direction of flight a quarter turn in the plane.
// From (0, 0) to (0, 10) with range 120 it yields (1, 0), so the middle point is (120, 5); a
// negative range bends the arc the other way.
Engine::Vector3 TechArt_BoosterTween::OffsetPoint(Engine::Vector3 start, Engine::Vector3 target,
                                                  float range) {
    const Engine::Vector3 side = Engine::Vector3::Cross(target - start, {0, 0, 1}).Normalized();
    return Engine::Vector3{(start.x + target.x) / 2, (start.y + target.y) / 2, start.z} + side * range;
}

void TechArt_BoosterTween::SendTo(Engine::Transform& cell, Engine::Animator* cellAnimator) {
    _cellAnimator = cellAnimator;
    if (!_startPoint || !_targetPoint) {
        return;
    }
    _targetPoint->SetPosition(cell.Position());
    // The tween starts from where the object is, so the flyer has to be back on the start point
    // before it is created.
    GetTransform().SetPosition(_startPoint->Position());
    const Engine::Vector3 start = _startPoint->Position();
    const Engine::Vector3 target = _targetPoint->Position();
    Tween::Tweener flight =
        isPath ? Tween::DOPath(GetTransform(), {OffsetPoint(start, target, _debugRange), target}, _tweenTime,
                               _pathType, _pathMode, 10)
               : Tween::DOMove(GetTransform(), target, _tweenTime);
    if (isEasy) {
        flight.SetEase(_ease);
    } else {
        flight.SetEase(_easeCurve);
    }
    Fire(_animator.Get(), "booster_fly");
}

void TechArt_BoosterTween::PlayCellAnim() {
    Fire(_cellAnimator.Get(), _curCellAnim);
}

void TechArt_BoosterTween::PlayCellNormalAnim() {
    Fire(_cellAnimator.Get(), "normal");
}

void TechArt_BoosterTween::Ready() {
    if (_startPoint) {
        GetTransform().SetPosition(_startPoint->Position());
    }
    Fire(_animator.Get(), "booster_show");
}

void TechArt_BoosterTween::Hide() {
    Fire(_animator.Get(), "booster_hide");
}

void TechArt_BoosterTween::StopEffect() {
    Engine::Ref<TechArt_BoosterTween> self(this);
    // Cancels an earlier return, so a second call starts the 2 s afresh.
    returning_.Get().Dispose();
    returning_.Get() =
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(2)).Subscribe([self](std::int64_t) {
            // The component or its start point may be gone when the timer fires.
            if (self && self->_startPoint) {
                self->GetTransform().SetPosition(self->_startPoint->Position());
            }
        });
}

}  // namespace Tovak::Mock
