/*
 * Holds what the lobby's icons share: a play button whose taps sound and then run the subclass's
 * OnClick, and a lock that swaps the button's colours and stops its taps. Init takes the view
 * models and derives both colour sets from the button; OnStart subscribes to the taps and then
 * sets the lock once. Subclasses supply the switch and the level through IsLocked and
 * GetUnlockLevel.
 */
#include "slots/minigame/views/ASlotLobbyIconView.h"

#include "framework/contracts/AudioItem.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/widgets/Button.h"
#include "slots/contracts/ISlotContainerViewModel.h"

namespace Tovak::Views {

// The button must be wired before this runs, since its colours are copied here and not read again.
void ASlotLobbyIconView::Init(Di::Optional<Framework::IInventoryViewModel> inventoryViewModel,
                              Di::Optional<Application::ISlotContainerViewModel> slotContainerViewModel) {
    InventoryViewModel = std::move(inventoryViewModel);
    SlotContainerViewModel = std::move(slotContainerViewModel);
    if (Engine::Button* button = _playButton.Get()) {
        _unlockedColors = button->Colors();
        _lockedColors = button->Colors();
    }
    // Only the disabled colour differs: the locked button is also made non-interactable.
    _lockedColors.disabledColor = _lockedColor;
}

void ASlotLobbyIconView::OnStart() {
    ADisposableView::OnStart();
    if (Engine::Button* button = _playButton.Get()) {
        DisposeOnDestroy().Add(button->OnClickAsObservable().Subscribe([this](Rx::Unit) {
            PlayButtonTap();
            OnClick();
        }));
    }
    // The tap subscription above is already made, so an icon without view models still answers
    // taps; only its lock stays as built.
    if (InventoryViewModel == nullptr || SlotContainerViewModel == nullptr) {
        return;
    }
    SetLockActive(IsLocked() || InventoryViewModel->Level().Value() < GetUnlockLevel());
}

bool ASlotLobbyIconView::IsLockShown() const {
    const Engine::SceneObject* lock = _lock.Get();
    return lock != nullptr && lock->ActiveSelf();
}

void ASlotLobbyIconView::PlayButtonTap() {
    if (AudioService != nullptr) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
}

void ASlotLobbyIconView::SetLockActive(bool active) {
    Engine::SceneObject* lock = _lock.Get();
    // Leaving when nothing changes means the button keeps its colours and state too, so a lock
    // must start in the state that matches its button.
    if (lock == nullptr || lock->ActiveSelf() == active) {
        return;
    }
    if (Engine::Button* button = _playButton.Get()) {
        button->SetColors(active ? _lockedColors : _unlockedColors);
        button->SetInteractable(!active);
    }
    lock->SetActive(active);
}

}  // namespace Tovak::Views
