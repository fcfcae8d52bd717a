/*
 * Keeps the free-spin counter in step with the game: each state change goes through the counter,
 * which updates the text and says whether the panel should change.
 */
#include "slots/solo/views/FreeSpinView.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "slots/contracts/solo/ISlotGameContainerService.h"
#include "slots/solo/ABaseSlotGameService.h"

namespace Tovak::Slots {

void FreeSpinView::OnStart() {
    _counter.Reset();
    if (!_slotGameService || !_slotGameContainerService) {
        return;
    }
    // The callback holds a reference that can turn empty, not a bare pointer, and does nothing
    // once the view is gone.
    Engine::Ref<FreeSpinView> self(this);
    *_slotGameStateChange = _slotGameService->SlotGameStateChanged().Subscribe([self](Rx::Unit) {
        if (!self) {
            return;
        }
        using Counter = SlotClient::FreeSpinCounter;
        const Counter::Change change =
            self->_counter.OnState(Counter::MomentOf(self->_slotGameService->SlotGameState()),
                                   self->_slotGameContainerService->FreeSpinsLeft(), self->_freeSpinText);
        // With no change reported, the panel stays as it is.
        if (self->_panel && change != Counter::Change::None) {
            self->_panel->SetActive(change == Counter::Change::Show);
        }
    });
}

void FreeSpinView::OnDestroy() {
    _slotGameStateChange->Dispose();
}

}  // namespace Tovak::Slots
