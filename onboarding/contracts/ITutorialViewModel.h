#pragma once

#include "framework/contracts/TutorialState.h"
#include "platform/core/Event.h"

namespace Tovak::Application {

// The scripted tutorial.
class ITutorialViewModel {
public:
    virtual ~ITutorialViewModel() = default;
    // True when the tutorial is finished or was skipped.
    virtual bool IsTutorialFinished() const = 0;

    // Advances the tutorial to its scene-started state; the caller then opens the tutorial scene.
    virtual void PlayTutorial() = 0;

    // Marks the tutorial finished and reports the skip.
    virtual void SkipTutorial() = 0;

    // The tutorial's progress.
    virtual Framework::TutorialState CurrentState() const = 0;
    // Whether a tutorial checkpoint is set (the tutorial was left part-way).
    virtual bool Checkpoint() const = 0;
    // Raised with the new state at each change.
    virtual Core::Event<Framework::TutorialState>& OnStateChanged() = 0;
    // Raised once the tutorial has finished.
    virtual Core::Event<>& OnTutorialFinished() = 0;
    // Raised when the tutorial is played, and when its host-loading step begins.
    virtual Core::Event<>& OnTutorialPlayed() = 0;
    virtual Core::Event<>& OnTutorialHostLoading() = 0;
    // When the tutorial was started during this run, moves it to SceneFinished: it is finished.
    virtual void TriggerTutorialFinish() = 0;
    // Starts the tutorial's first pop-ups in the lobby.
    virtual void TriggerTutorial() = 0;
    virtual void CloseLiveComingSoonPopup() = 0;
    // Raised when the lobby starts the tutorial: the welcome pop-up opens.
    virtual Core::Event<>& OnTutorialTriggered() = 0;
    // The player accepted the first guided round: the next tutorial step.
    virtual void JoinTutorial() = 0;
    virtual void SetCurrentState(Framework::TutorialState state) = 0;
};

}  // namespace Tovak::Application
