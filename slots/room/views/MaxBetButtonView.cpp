/*
 * Wires two kinds of button, a sprite one and a UI one, to the same max-bet action. The base class
 * supplies the game state callback, the rule for when the bet may change and the text of the total
 * bet.
 */
#include "slots/room/views/MaxBetButtonView.h"

#include "framework/sprites/SpriteRendererButton.h"
#include "framework/utils/Utils.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::SlotClient {

void MaxBetButtonView::OnStart() {
    ASlotGameInputView::OnStart();
    Engine::Ref<MaxBetButtonView> self(this);
    auto onMaxBet = [self](Rx::Unit) {
        if (self) {
            self->OnMaxBet();
        }
    };
    DisposeOnDestroy().Add(
        Framework::Utils::OnClickAsObservableSafe(_maxBetSpriteButton).Subscribe(onMaxBet));
    DisposeOnDestroy().Add(Framework::Utils::OnClickAsObservableSafe(_maxBetButton).Subscribe(onMaxBet));
}

void MaxBetButtonView::OnSlotGameStateChanged(SlotGameState state) {
    const bool enabled = CanChangeBet(state);
    Framework::Utils::SetInteractable(_maxBetSpriteButton, enabled);
    Framework::Utils::SetInteractable(_maxBetButton, enabled);
    // The total bet is not written while the game is still loading; later state changes fill it
    // in.
    if (state != SlotGameState::Loading) {
        UpdateText();
    }
}

void MaxBetButtonView::OnMaxBet() {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    if (!SlotGameService) {
        return;
    }
    // The bet is raised before Spin so that this spin is played at it, and the text is refreshed
    // last to show the new total.
    SlotGameService->SetMaxBetPerLine();
    SlotGameService->Spin(false);
    UpdateText();
}

void MaxBetButtonView::UpdateText() {
    ShowTotalBet(_betPerLineText.Get());
}

}  // namespace Tovak::SlotClient
