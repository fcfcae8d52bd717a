/*
 * Adds a wait button to the base pop-up and records the player's choice in two public flags.
 * Opening clears them, the wait button sets both and confirms, and a drop below the late-join
 * threshold confirms without setting either.
 */
#include "bingo/views/popups/LateRoundJoinConfirmationPopUpView.h"

#include "bingo/contracts/IBingoViewModel.h"
#include "framework/contracts/IAudioService.h"

namespace Tovak::BingoClient {

void LateRoundJoinConfirmationPopUpView::Open() {
    // Cleared before the base opens, so a choice from an earlier opening is not taken for this
    // one's.
    WaitForNextRound = false;
    IsSelectionMade = false;
    WaitForNextRoundPopUpView::Open();
}

void LateRoundJoinConfirmationPopUpView::SetPopupActive(bool active) {
    WaitForNextRoundPopUpView::SetPopupActive(active);
    if (Engine::Button* wait = _waitButton.Get()) {
        wait->SetInteractable(active);
    }
}

void LateRoundJoinConfirmationPopUpView::OnStart() {
    WaitForNextRoundPopUpView::OnStart();
    Engine::Button* wait = _waitButton.Get();
    if (wait == nullptr) {
        return;
    }
    const Core::EventHandlerId id = wait->OnClick().Add([this] {
        if (AudioService != nullptr) {
            AudioService->PlaySound(Framework::AudioItem::ButtonTap);
        }
        // Set before Confirm, so code that runs on the confirmation already sees the choice.
        WaitForNextRound = true;
        IsSelectionMade = true;
        Confirm();
    });
    // Looked up again on disposal, as the button may be gone by then.
    Engine::Ref<Engine::Button> held = _waitButton;
    DisposeOnDestroy().Add(Rx::Disposable::Create([held, id] {
        if (Engine::Button* live = held.Get()) {
            live->OnClick().Remove(id);
        }
    }));
}

void LateRoundJoinConfirmationPopUpView::OnBingoLeftUpdated() {
    if (IsClosed() || BingoViewModel == nullptr) {
        return;
    }
    if (!BingoViewModel->IsLateRoundJoinBingoThresholdValid()) {
        Confirm();
    }
}

}  // namespace Tovak::BingoClient
