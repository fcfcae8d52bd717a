/*
 * Turns each toast message of the lobby's view model into a panel that hides itself: the start
 * hides the panel and subscribes, a message fills the text and shows the panel, and a timer hides
 * it again.
 */
#include "lobby/views/LobbyToastView.h"

#include <string>

#include "lobby/contracts/ILobbyViewModel.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void LobbyToastView::Init(std::shared_ptr<ILobbyViewModel> lobbyViewModel) {
    _lobbyViewModel = std::move(lobbyViewModel);
}

void LobbyToastView::OnStart() {
    ADisposableView::OnStart();
    if (Engine::SceneObject* toast = _toast.Get()) {
        toast->SetActive(false);
    }
    DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(_lobbyViewModel->ToastMessageShowing())
                               .Subscribe([this](const std::string& message) { Show(message); }));
}

void LobbyToastView::OnDestroy() {
    _hide->Dispose();
    ADisposableView::OnDestroy();
}

void LobbyToastView::Show(const std::string& message) {
    if (_text) {
        _text->SetText(message);
    }
    if (Engine::SceneObject* toast = _toast.Get()) {
        toast->SetActive(true);
    }
    // Setting the new timer drops the previous one, so with messages at 0 s and 1.5 s the panel
    // hides at 3.5 s and not at 2 s.
    _hide->Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(ShowSeconds)).Subscribe([this](std::int64_t) {
        if (Engine::SceneObject* toast = _toast.Get()) {
            toast->SetActive(false);
        }
    }));
}

}  // namespace Tovak::Application::Views
