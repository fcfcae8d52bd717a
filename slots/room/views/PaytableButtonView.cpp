/*
 * Offers a paytable button's clicks as a stream and opens the pop-up on request; a click does not
 * open it by itself, so the subscriber to Clicked decides when to call Open.
 */
#include "slots/room/views/PaytableButtonView.h"

#include "framework/popups/APopUpView.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "framework/utils/Utils.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::SlotClient {

Rx::Observable<Rx::Unit> PaytableButtonView::Clicked() {
    return Framework::Utils::OnClickAsObservableSafe(_paytableButton);
}

void PaytableButtonView::SetInteractable(bool interactable) {
    Framework::Utils::SetInteractable(_paytableButton, interactable);
}

void PaytableButtonView::Open() {
    // With no pop-up set, Open does nothing.
    if (_paytablePopUp) {
        // A pop-up of the scene waits inactive for its first opening.
        _paytablePopUp->Object().SetActive(true);
        _paytablePopUp->Open();
    }
}

}  // namespace Tovak::SlotClient
