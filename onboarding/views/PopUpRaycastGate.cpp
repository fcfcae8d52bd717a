/*
 * Turns the canvas group's raycast blocking on when the pop-up reports opening and off once its
 * close animation has finished; the two subscriptions live until the component is destroyed.
 */
#include "onboarding/views/PopUpRaycastGate.h"

#include "framework/popups/APopUpView.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Tovak::Application::Views {

void PopUpRaycastGate::OnStart() {
    // With either reference unset nothing is subscribed, and the group keeps its state.
    if (!_popUp || !_group) {
        return;
    }
    Engine::Ref<PopUpRaycastGate> self(this);
    _subscriptions->Add(_popUp->OpenedAsObservable().Subscribe([self](Rx::Unit) {
        if (self && self->_group) {
            self->_group->SetBlocksRaycasts(true);
        }
    }));
    _subscriptions->Add(_popUp->CloseAnimationFinishedAsObservable().Subscribe([self](Rx::Unit) {
        if (self && self->_group) {
            self->_group->SetBlocksRaycasts(false);
        }
    }));
}

void PopUpRaycastGate::OnDestroy() {
    _subscriptions->Dispose();
}

}  // namespace Tovak::Application::Views
