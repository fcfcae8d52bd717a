/*
 * Connects the pop-up's button on start, if there is one, to a handler that plays the tap sound,
 * raises the event and closes the pop-up.
 */
#include "lobby/views/bottom/NotificationsPopupView.h"

#include "framework/contracts/AudioItem.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void NotificationsPopupView::OnStart() {
    APopUpView::OnStart();
    if (Engine::Button* button = _disableNotificationsBtn.Get()) {
        DisposeOnDestroy().Add(button->OnClickAsObservable().Subscribe([this](Rx::Unit) {
            if (AudioService != nullptr) {
                AudioService->PlaySound(Framework::AudioItem::ButtonTap);
            }
            // Raised before closing, so listeners are told before the pop-up starts to close.
            _disableNotifications->RaiseSafe();
            Close();
        }));
    }
}

}  // namespace Tovak::Application::Views
