/*
 * Shows a question and keeps one action to run on confirm. Open stores the text and the action and
 * activates the object; the buttons, connected once by OnStart or by the first Open, hide the view
 * or run whichever action is stored at the moment of the tap.
 */
#include "apps/vandrel-host/views/chat/HostConfirmationView.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::HostApplication::Views {

void HostConfirmationView::OnStart() {
    ADisposableView::OnStart();
    Connect();
}

void HostConfirmationView::Connect() {
    // Handlers already in place are kept: a second set would run the action twice for one tap.
    if (!_connections->empty()) {
        return;
    }
    for (Engine::Button* button : {_closeButton.Get(), _cancelButton.Get()}) {
        if (button != nullptr) {
            _connections->push_back(button->OnClick().Connect([this] { Hide(); }));
        }
    }
    if (Engine::Button* confirm = _confirmButton.Get()) {
        _connections->push_back(confirm->OnClick().Connect([this] {
            // A copy: the action may open the view again with another.
            if (std::function<void()> action = _doOnConfirm) {
                action();
            }
        }));
    }
}

void HostConfirmationView::OnDestroy() {
    // The handlers hold `this`, so they go before the view does.
    _connections->clear();
    ADisposableView::OnDestroy();
}

void HostConfirmationView::Open(const std::string& message, std::function<void()> doOnConfirm) {
    if (Engine::AText* text = _message.Get()) {
        text->SetText(message);
    }
    _doOnConfirm = std::move(doOnConfirm);
    // A tap may come before the first frame that starts the view.
    Connect();
    Object().SetActive(true);
}

void HostConfirmationView::Hide() {
    Object().SetActive(false);
}

}  // namespace Tovak::HostApplication::Views
