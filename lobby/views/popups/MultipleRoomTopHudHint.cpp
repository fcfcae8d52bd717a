/*
 * Turns two events of the show view model into the hint's text and its animator's bool. The
 * close-soon event writes the room's name and shows the band; the hide event only clears the bool
 * and leaves the text, so it stays readable while the band slides out. Init has to supply both
 * services before OnStart subscribes.
 */
#include "lobby/views/popups/MultipleRoomTopHudHint.h"

#include "framework/contracts/IApplicationService.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RichText.h"
#include "platform/rx/Observable.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Application::Views {

void MultipleRoomTopHudHint::Init(std::shared_ptr<IShowViewModel> showViewModel,
                                  std::shared_ptr<Framework::IApplicationService> applicationService) {
    _showViewModel = std::move(showViewModel);
    _applicationService = std::move(applicationService);
}

void MultipleRoomTopHudHint::OnStart() {
    ADisposableView::OnStart();
    // Hidden before subscribing, so this reset cannot undo a showing that an event asks for.
    SetShown(false);
    Rx::CompositeDisposable& subscriptions = DisposeOnDestroy();
    subscriptions.Add(Rx::Observable<>::FromEvent(_showViewModel->RoomCloseSoon()).Subscribe([this](Rx::Unit) {
        ShowViewModelOnRoomCloseSoon();
    }));
    subscriptions.Add(Rx::Observable<>::FromEvent(_showViewModel->HintRoomCloseHide())
                          .Subscribe([this](Rx::Unit) { ShowViewModelOnHintRoomCloseHide(); }));
}

void MultipleRoomTopHudHint::ShowViewModelOnRoomCloseSoon() {
    // Written as the hint comes in, so that it names the room being played now.
    const std::optional<Framework::ShowGameModel> room = _applicationService->CurrentRoomGame();
    if (_hintText) {
        // With no current room the name is empty, but the hint still appears.
        _hintText->SetText(
            Core::Format(_hintTextFormat, Engine::RichText::Escape(room ? room->GameName : std::string())));
    }
    // Shown after the text is set, so the band does not slide in with the previous room's name.
    SetShown(true);
}

void MultipleRoomTopHudHint::ShowViewModelOnHintRoomCloseHide() {
    SetShown(false);
}

void MultipleRoomTopHudHint::SetShown(bool shown) {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetBool(ShowParameterName, shown);
    }
}

}  // namespace Tovak::Application::Views
