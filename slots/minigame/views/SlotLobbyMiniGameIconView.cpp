/*
 * Plays the mini game on a tap and takes its lock from the container's switch; without a container
 * the icon is locked.
 */
#include "slots/minigame/views/SlotLobbyMiniGameIconView.h"

#include "slots/contracts/ISlotContainerViewModel.h"

namespace Tovak::Views {

void SlotLobbyMiniGameIconView::OnClick() {
    if (SlotContainerViewModel != nullptr) {
        SlotContainerViewModel->PlayMiniGame();
    }
}

bool SlotLobbyMiniGameIconView::IsLocked() const {
    return SlotContainerViewModel == nullptr || !SlotContainerViewModel->IsMiniGameActive();
}

}  // namespace Tovak::Views
