/*
 * Connects the free-spin pop-up to the shared form helpers, which subscribe its buttons and fill
 * in the form from the host. A tap plays a sound, hides the pop-up and reports the end.
 */
#include "slots/solo/views/FreeSpinFanfareView.h"

#include <string>

#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/widgets/Button.h"
#include "slots/contracts/solo/ISlotGameContainerService.h"
#include "slots/contracts/views/FreeSpinFanfareForms.h"

namespace Tovak::Slots {

void FreeSpinFanfareView::OnStart() {
    Framework::ADisposableView::OnStart();
    SlotClient::FreeSpinFanfareForms::SubscribeButtons(*this);
}

void FreeSpinFanfareView::Show(bool isRestoreState) {
    (void)SlotClient::FreeSpinFanfareForms::Show(
        *this, _slotGameContainerService.get(), isRestoreState,
        [](int reSpins) { return Core::Format("+{0} FREE SPINS", reSpins); });
}

void FreeSpinFanfareView::Hide() {
    Object().SetActive(false);
}

void FreeSpinFanfareView::OnButtonClick() {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    // Hidden before the end is raised, so a handler that shows the next form isn't undone by this
    // call.
    Hide();
    _animationFinished->OnNext(Rx::Unit());
}

}  // namespace Tovak::Slots
