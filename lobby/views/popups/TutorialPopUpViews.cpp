/*
 * Listens for the tutorial's trigger to open the welcome pop-up, then passes the player's answer
 * back to the same view model: closing skips the tutorial, confirming joins it.
 */
#include "lobby/views/popups/TutorialPopUpViews.h"

#include "framework/contracts/AudioItem.h"
#include "framework/contracts/TutorialState.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void TutorialWelcomePopupView::Init(std::shared_ptr<ITutorialViewModel> tutorialViewModel) {
    _tutorialViewModel = std::move(tutorialViewModel);
}

void TutorialWelcomePopupView::OnStart() {
    APopUpView::OnStart();
    Rx::CompositeDisposable& subscriptions = DisposeOnDestroy();
    subscriptions.Add(Rx::Observable<>::FromEvent(_tutorialViewModel->OnTutorialTriggered())
                          .Subscribe([this](Rx::Unit) { Open(); }));
    subscriptions.Add(ClosedAsObservable().Subscribe([this](Rx::Unit) {
        // The state is set before the skip, so whatever SkipTutorial sets off already finds
        // SkipedOnFirstPopups as the current state.
        _tutorialViewModel->SetCurrentState(Framework::TutorialState::SkipedOnFirstPopups);
        _tutorialViewModel->SkipTutorial();
    }));
    subscriptions.Add(ConfirmedAsObservable().Subscribe([this](Rx::Unit) {
        _tutorialViewModel->JoinTutorial();
        // The voice line is optional: with no audio service the join above has still gone through.
        if (AudioService != nullptr) {
            AudioService->PlaySingleVoice(Framework::AudioItem::FtueFirstLetsJoin);
        }
    }));
}

}  // namespace Tovak::Application::Views
