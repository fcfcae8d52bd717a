/*
 * Ties a control to the game's state: the derived class's reaction runs once at start and again on
 * each change signal, or not at all without a game service.
 */
#include "slots/room/views/ASlotGameInputView.h"

#include "framework/utils/NumericUtils.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/AText.h"
#include "slots/contracts/ISlotViewModel.h"

namespace Tovak::SlotClient {

void ASlotGameInputView::OnStart() {
    Framework::ADisposableView::OnStart();
    if (!SlotGameService) {
        return;
    }
    // The callback holds a checked reference, not a bare this, so a signal that comes after the
    // view is gone does nothing.
    Engine::Ref<ASlotGameInputView> self(this);
    DisposeOnDestroy().Add(SlotGameService->SlotGameStateChanged().Subscribe([self](Rx::Unit) {
        if (self) {
            self->OnSlotGameStateChanged(self->SlotGameService->SlotGameState());
        }
    }));
    OnSlotGameStateChanged(SlotGameService->SlotGameState());
}

// Without the room model the bet stays locked, even in Idle.
bool ASlotGameInputView::CanChangeBet(SlotGameState state) const {
    return state == SlotGameState::Idle && _slotGameContainerService &&
           _slotGameContainerService->FreeSpinsLeft() == 0;
}

void ASlotGameInputView::ShowTotalBet(Engine::AText* text) const {
    if (text != nullptr && SlotGameService) {
        text->SetText(Framework::NumericUtils::CreditFormat(static_cast<float>(SlotGameService->TotalBet())));
    }
}

}  // namespace Tovak::SlotClient
