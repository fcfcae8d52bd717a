/*
 * Fires the stamp trigger and glides the dauber from wherever it stands to the given position. One
 * handle holds the glide, so a new daub or the object's end stops the running one first.
 */
#include "slots/orchard/views/OrchardBonusScratchDauberView.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace Tovak::SlotClient {

void OrchardBonusScratchDauberView::Daub(Engine::Vector3 position) {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger("IsDaubed");
    }
    if (_move->IsActive()) {
        _move->Kill();
    }
    *_move = Tween::DOMove(Object().Transform(), position, MoveSeconds).SetEase(Tween::Ease::OutSine);
}

void OrchardBonusScratchDauberView::OnDestroy() {
    if (_move->IsActive()) {
        _move->Kill();
    }
}

}  // namespace Tovak::SlotClient
