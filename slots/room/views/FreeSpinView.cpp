/*
 * Turns game state changes into show and hide triggers for the free-spin counter. FreeSpinCounter
 * keeps the state and writes the text; this view feeds it the current moment and the spins left,
 * then passes its verdict to the animator.
 */
#include "slots/room/views/FreeSpinView.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "slots/contracts/ISlotGameService.h"
#include "slots/contracts/ISlotViewModel.h"

namespace Tovak::SlotClient {

namespace {
const int ShowTrigger = Engine::Animator::StringToHash("Show");
const int HideTrigger = Engine::Animator::StringToHash("Hide");
}  // namespace

void FreeSpinView::OnCreate() {
    _animator = Object().GetComponent<Engine::Animator>();
}

void FreeSpinView::OnStart() {
    _counter.Reset();
    // Without both services no subscription is made, which is why OnStateChanged can use them
    // unchecked.
    if (!_slotGameService || !_slotGameContainerService) {
        return;
    }
    Engine::Ref<FreeSpinView> self(this);
    *_slotGameStateChange = _slotGameService->SlotGameStateChanged().Subscribe([self](Rx::Unit) {
        if (self) {
            self->OnStateChanged();
        }
    });
}

void FreeSpinView::OnDestroy() {
    _slotGameStateChange->Dispose();
}

void FreeSpinView::OnStateChanged() {
    const FreeSpinCounter::Change change =
        _counter.OnState(FreeSpinCounter::MomentOf(_slotGameService->SlotGameState()),
                         _slotGameContainerService->FreeSpinsLeft(), _freeSpinText);
    // A trigger is set only on a real change, so state changes in between do not restart the
    // animation.
    if (_animator && change != FreeSpinCounter::Change::None) {
        _animator->SetTrigger(change == FreeSpinCounter::Change::Show ? ShowTrigger : HideTrigger);
    }
}

}  // namespace Tovak::SlotClient
