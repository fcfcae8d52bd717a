/*
 * Finds the icon and timer components when created and passes each opening or closing on to the
 * timer, after the base view has handled it.
 */
#include "framework/popups/GenericPopUpView.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework {

void GenericPopUpView::OnCreate() {
    APopUpView::OnCreate();
    Icon = Object().GetComponent<PopUpIconView>();
    Timer = Object().GetComponent<PopUpTimerView>();
}

void GenericPopUpView::SetPopupActive(bool active) {
    APopUpView::SetPopupActive(active);
    if (PopUpTimerView* timer = Timer.Get()) {
        timer->SetTimerActive(active);
    }
}

}  // namespace Tovak::Framework
