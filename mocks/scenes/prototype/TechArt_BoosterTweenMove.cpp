/*
 * Moves an object straight onto a cell with one eased tween and can later put it back after a
 * delay. SendTo must come before the two cell triggers, since it stores the animator they use.
 */
#include "mocks/scenes/prototype/TechArt_BoosterTweenMove.h"

#include <cstdint>

#include "platform/core/TimeSpan.h"
#include "platform/rx/Observable.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Mock {

// Copies the links and the curve but not returning_, so a copy has no return pending.
TechArt_BoosterTweenMove::TechArt_BoosterTweenMove(const TechArt_BoosterTweenMove& other)
    : Engine::Component(other),
      _startPoint(other._startPoint),
      _targetPoint(other._targetPoint),
      _light(other._light),
      _cellAnimator(other._cellAnimator),
      _easeCurve(other._easeCurve) {}

TechArt_BoosterTweenMove::~TechArt_BoosterTweenMove() {
    returning_.Get().Dispose();
}

void TechArt_BoosterTweenMove::OnStart() {
    if (_light) {
        _light->SetActive(false);
    }
}

void TechArt_BoosterTweenMove::OnDestroy() {
    returning_.Get().Dispose();
}

void TechArt_BoosterTweenMove::SendTo(Engine::Transform& cell, Engine::Animator* cellAnimator) {
    _cellAnimator = cellAnimator;
    // Both points are needed for a flight; without either one, only the cell's animator is
    // remembered.
    if (!_startPoint || !_targetPoint) {
        return;
    }
    _targetPoint->SetPosition(cell.Position());
    // Back to the start first, as the tween sets out from the current position.
    GetTransform().SetPosition(_startPoint->Position());
    Tween::DOMove(GetTransform(), _targetPoint->Position(), FlightTime).SetEase(_easeCurve);
}

void TechArt_BoosterTweenMove::PlayCellAnim() {
    if (_cellAnimator) {
        _cellAnimator->SetTrigger("boost");
    }
}

void TechArt_BoosterTweenMove::PlayCellNormalAnim() {
    if (_cellAnimator) {
        _cellAnimator->SetTrigger("normal");
    }
}

void TechArt_BoosterTweenMove::StopEffect() {
    Engine::Ref<TechArt_BoosterTweenMove> self(this);
    // Only one return can be pending: a new call drops the earlier timer and waits the full time
    // again.
    returning_.Get().Dispose();
    returning_.Get() =
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(2)).Subscribe([self](std::int64_t) {
            if (self && self->_startPoint) {
                self->GetTransform().SetPosition(self->_startPoint->Position());
            }
        });
}

}  // namespace Tovak::Mock
