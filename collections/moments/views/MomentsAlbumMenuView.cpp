/*
 * Connects the menu's buttons at start: three of them raise the view's own events, and the close
 * buttons deactivate its object. The application state is read once, at that moment, to decide
 * whether the past albums button is shown.
 */
#include "collections/moments/views/MomentsAlbumMenuView.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void MomentsAlbumMenuView::OnStart() {
    ADisposableView::OnStart();
    if (_albumsHistoryBtn) {
        // Without a service the state is unknown and the button stays hidden, so Init has to come
        // before the start.
        _albumsHistoryBtn->Object().SetActive(_applicationService != nullptr &&
                                              _applicationService->State() ==
                                                  Framework::ApplicationState::Lobby);
    }
    auto raise = [this](Engine::Ref<Engine::Button>& button, Engine::NotCopied<Core::Event<>>& event) {
        if (button) {
            // `event` refers to a member of this view, so the captured reference stays valid after
            // this lambda returns.
            taps_->push_back(button->OnClick().Connect([&event] { event->Raise(); }));
        }
    };
    raise(_historyBtn, onShowHistory_);
    raise(_tutorialBtn, onShowTutorial_);
    raise(_albumsHistoryBtn, onShowAlbumsHistory_);
    for (Engine::Ref<Engine::Button>& close : _closeBtns) {
        // Empty entries in the list are skipped.
        if (close) {
            taps_->push_back(close->OnClick().Connect([this] { Object().SetActive(false); }));
        }
    }
}

void MomentsAlbumMenuView::Show() {
    Object().SetActive(true);
}

}  // namespace Tovak::Application::Views
