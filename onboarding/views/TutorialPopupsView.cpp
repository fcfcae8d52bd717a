/*
 * Shows one of two join pop-ups in the lobby, chosen by whether the first room of the show list
 * has a live host. OnStart hides both, then ties the tutorial's events to ShowPopups and
 * ClosePopups; a change of the list runs ShowPopups again while either is active. The objects'
 * active flags are the view's whole record of being open.
 */
#include "onboarding/views/TutorialPopupsView.h"

#include <utility>

#include "framework/popups/PopUpTextView.h"
#include "lobby/contracts/popups/LobbyPopUpViews.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "platform/engine/scene/SceneObject.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Application::Views {

namespace {

// Keeps an event's handler until the view's dispose list ends it.
void Keep(Rx::CompositeDisposable& list, Core::EventConnection connection) {
    // Shared so that the closure can be copied, even if the connection itself can only be moved.
    auto kept = std::make_shared<Core::EventConnection>(std::move(connection));
    list.Add(Rx::Disposable::Create([kept] { kept->Disconnect(); }));
}

bool IsShown(const Engine::Ref<TutorialJoinPopupView>& popUp) {
    return popUp && popUp->Object().ActiveSelf();
}

}  // namespace

void TutorialPopupsView::Init(std::shared_ptr<IShowViewModel> show,
                              std::shared_ptr<ITutorialViewModel> tutorialViewModel) {
    _show = std::move(show);
    _tutorialViewModel = std::move(tutorialViewModel);
}

void TutorialPopupsView::OnStart() {
    ADisposableView::OnStart();
    ClosePopups();
    Rx::CompositeDisposable& list = DisposeOnDestroy();
    Keep(list, _tutorialViewModel->OnTutorialPlayed().Connect([this] { ClosePopups(); }));
    Keep(list, _tutorialViewModel->OnTutorialJoin().Connect([this] { ShowPopups(); }));
    Keep(list, _tutorialViewModel->OnTutorialFinished().Connect([this] { ClosePopups(); }));
    Keep(list, _show->ShowUpdated().Connect([this] {
        if (IsShown(_onlineView) || IsShown(_offlineView)) {
            ShowPopups();
        }
    }));
}

void TutorialPopupsView::ClosePopups() {
    for (const Engine::Ref<TutorialJoinPopupView>* popUp : {&_offlineView, &_onlineView}) {
        if (*popUp) {
            (*popUp)->Close();
        }
    }
    // Deactivating is what ends the open state: IsShown reads this flag, so a later list update
    // does not bring the pair back.
    for (const Engine::Ref<TutorialJoinPopupView>* popUp : {&_offlineView, &_onlineView}) {
        if (*popUp) {
            (*popUp)->Object().SetActive(false);
        }
    }
}

void TutorialPopupsView::ShowPopups() {
    // Just the first room counts: with a live host in the second room alone, the offline pop-up
    // shows.
    const std::vector<ShowRoomViewModel>& rooms = _show->Rooms();
    // The room list has no absent live host: an empty id is none.
    const bool live = !rooms.empty() && !rooms.front().LiveHost.empty();
    if (_offlineView) {
        _offlineView->Object().SetActive(!live);
    }
    if (_onlineView) {
        _onlineView->Object().SetActive(live);
    }
    for (const Engine::Ref<TutorialJoinPopupView>* popUp : {&_offlineView, &_onlineView}) {
        if (*popUp) {
            (*popUp)->Open();
        }
    }
}

}  // namespace Tovak::Application::Views
