/*
 * Turns clicks on two pairs of buttons, sprite and UI, into bet steps on the game service, then
 * refreshes the total and the buttons from that service. The view stores no bet of its own, so the
 * text and the limits are read anew each time.
 */
#include "slots/room/views/BetPerLineView.h"

#include "framework/sprites/SpriteRendererButton.h"
#include "framework/utils/Utils.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::SlotClient {

void BetPerLineView::OnStart() {
    ASlotGameInputView::OnStart();
    Engine::Ref<BetPerLineView> self(this);
    // Makes one handler per direction for both kinds of button; the view reference is tested at
    // click time.
    auto change = [self](bool increase) {
        return [self, increase](Rx::Unit) {
            if (self) {
                self->ChangeBet(increase);
            }
        };
    };
    DisposeOnDestroy().Add(
        Framework::Utils::OnClickAsObservableSafe(_decreaseBetSpriteButton).Subscribe(change(false)));
    DisposeOnDestroy().Add(
        Framework::Utils::OnClickAsObservableSafe(_decreaseBetButton).Subscribe(change(false)));
    DisposeOnDestroy().Add(
        Framework::Utils::OnClickAsObservableSafe(_increaseBetSpriteButton).Subscribe(change(true)));
    DisposeOnDestroy().Add(
        Framework::Utils::OnClickAsObservableSafe(_increaseBetButton).Subscribe(change(true)));
    if (SlotGameService) {
        OnSlotGameStateChanged(SlotGameService->SlotGameState());
    }
}

void BetPerLineView::OnSlotGameStateChanged(SlotGameState state) {
    SetEnabled(CanChangeBet(state));
    // While loading, the text keeps what it had, but the buttons are still updated, and go off
    // because Loading is not Idle.
    if (state != SlotGameState::Loading) {
        UpdateText();
    }
}

void BetPerLineView::ChangeBet(bool increase) {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    if (!SlotGameService) {
        return;
    }
    if (increase) {
        SlotGameService->IncreaseBetPerLine();
    } else {
        SlotGameService->DecreaseBetPerLine();
    }
    // The view refreshes itself here and does not count on a bet step raising a state change.
    SetEnabled(CanChangeBet(SlotGameService->SlotGameState()));
    UpdateText();
}

// Each direction needs both the permission and room to move: in Idle without free spins, at the
// lowest of several bets, increase is on and decrease is off.
void BetPerLineView::SetEnabled(bool enabled) {
    const bool increase = enabled && SlotGameService && !SlotGameService->IsMaxBet();
    const bool decrease = enabled && SlotGameService && !SlotGameService->IsMinBet();
    Framework::Utils::SetInteractable(_increaseBetSpriteButton, increase);
    Framework::Utils::SetInteractable(_increaseBetButton, increase);
    Framework::Utils::SetInteractable(_decreaseBetSpriteButton, decrease);
    Framework::Utils::SetInteractable(_decreaseBetButton, decrease);
}

void BetPerLineView::UpdateText() {
    ShowTotalBet(_betPerLineText.Get());
}

}  // namespace Tovak::SlotClient
