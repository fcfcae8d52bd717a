#pragma once

#include "framework/contracts/TutorialState.h"
#include "platform/core/Event.h"

namespace Tovak::Application {

// The player's progress through the first-time tutorial for the session, and the events that the screens
// after it follow. Main thread only.
class ITutorialViewModel {
public:
    virtual ~ITutorialViewModel() = default;

    // The lobby triggered the tutorial: the welcome pop-up opens.
    virtual Core::Event<>& OnTutorialTriggered() = 0;
    // The player accepted the welcome pop-up.
    virtual Core::Event<>& OnTutorialJoin() = 0;
    // The player pressed play; the tutorial scene is about to load.
    virtual Core::Event<>& OnTutorialPlayed() = 0;
    // The tutorial was finished or skipped.
    virtual Core::Event<>& OnTutorialFinished() = 0;
    // Raised with the state at every write of it, also when it is unchanged.
    virtual Core::Event<Framework::TutorialState>& OnStateChanged() = 0;
    // The tutorial scene reached its last step and the host loading screen is about to show.
    virtual Core::Event<>& OnTutorialHostLoading() = 0;

    // The last checkpoint sent (or being sent) to the server in this session; 0 until then.
    virtual int Checkpoint() const = 0;
    virtual Framework::TutorialState CurrentState() const = 0;
    // Stores the state and raises OnStateChanged with it.
    virtual void SetCurrentState(Framework::TutorialState state) = 0;
    // One more step the player went through, for the skip analytics.
    virtual void IncrementTutorialStep() = 0;
    // Finishes the tutorial and reports the skip with the step reached.
    virtual void SkipTutorial() = 0;
    // Finishes the tutorial and tells the server: the finish, then checkpoint 1.
    virtual void FinishTutorial() = 0;
    // The player accepted the welcome pop-up.
    virtual void JoinTutorial() = 0;
    // The guided first round starts: state AllPopupsFinished and checkpoint 0 to the server.
    virtual void CloseLiveComingSoonPopup() = 0;
    // When the lobby triggered the tutorial in this session: state SceneFinished, and finished.
    virtual void TriggerTutorialFinish() = 0;
    // True once the tutorial is finished for this player.
    virtual bool IsTutorialFinished() const = 0;
    // The lobby starts the tutorial's welcome pop-up.
    virtual void TriggerTutorial() = 0;
    // The player pressed play: state SceneStarted; the caller then opens the tutorial scene.
    virtual void PlayTutorial() = 0;
    // Raises OnTutorialHostLoading.
    virtual void SetHostLoading() = 0;
};

}  // namespace Tovak::Application
