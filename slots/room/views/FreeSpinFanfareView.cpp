/*
 * Shows one of the free-spin forms and reports the tap that closes it. The choice of form and its
 * texts are left to FreeSpinFanfareForms, which also wires the three buttons at start.
 */
#include "slots/room/views/FreeSpinFanfareView.h"

#include <string>

#include "framework/logging/Log.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/contracts/views/FreeSpinFanfareForms.h"

namespace Tovak::SlotClient {

void FreeSpinFanfareView::OnStart() {
    Framework::ADisposableView::OnStart();
    FreeSpinFanfareForms::SubscribeButtons(*this);
}

// The lambda turns the re-spin count into text one higher than the number it gets, so 2 becomes
// "3".
void FreeSpinFanfareView::Show(bool isRestoreState) {
    const FreeSpinFanfareForms::Counts counts =
        FreeSpinFanfareForms::Show(*this, _slotGameContainerService.get(), isRestoreState,
                                   [](int reSpins) { return std::to_string(reSpins + 1); });
    if (_slotGameContainerService) {
        Framework::Log::Debug(Core::Format("FreeSpinFanfareView::Show(): FreeSpinsState = {0} / {1} = {2}",
                                           counts.done, counts.left, counts.winnings));
    }
}

void FreeSpinFanfareView::Hide() {
    Object().SetActive(false);
}

void FreeSpinFanfareView::OnButtonClick() {
    // Raised before Hide, so handlers run while the object is still active; a direct call to Hide
    // raises nothing.
    _animationFinished->Raise();
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    Hide();
}

}  // namespace Tovak::SlotClient
