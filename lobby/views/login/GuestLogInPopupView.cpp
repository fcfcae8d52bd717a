/*
 * Fills in the player's name at each opening and passes the pop-up's confirming or closing on to
 * the log-in model. Init must come first, as both models are used unchecked.
 */
#include "lobby/views/login/GuestLogInPopupView.h"

#include <utility>

#include "platform/engine/ui/RichText.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void GuestLogInPopupView::Init(std::shared_ptr<ILogInViewModel> logInViewModel,
                               std::shared_ptr<IPlayerViewModel> playerViewModel) {
    _logInViewModel = std::move(logInViewModel);
    _playerViewModel = std::move(playerViewModel);
}

void GuestLogInPopupView::Open() {
    APopUpView::Open();
    if (_guestNameText) {
        // Escaped, so that characters in a name that look like rich-text tags are shown as typed.
        _guestNameText->SetText(Engine::RichText::Escape(_playerViewModel->Name()));
    }
}

void GuestLogInPopupView::OnStart() {
    APopUpView::OnStart();
    Engine::Ref<GuestLogInPopupView> self(this);
    Rx::Observable<>::Merge(ConfirmedAsObservable(), ClosedAsObservable())
        .Subscribe([self](Rx::Unit) {
            if (self) {
                self->_logInViewModel->PlayerNameConfirmed();
            }
        })
        .AddTo(DisposeOnDestroy());
}

}  // namespace Tovak::Application::Views
