/*
 * Answers the tutorial interface from one stored state, some constants and a set of events. The
 * state's setter and getter form a closed pair, as no other method here reads or writes the value.
 * The operations are defined in the source file and leave all of this unchanged.
 */
#pragma once

#include "onboarding/contracts/ITutorialViewModel.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The tutorial of a composition that never runs it (the mock scenes): it reads as finished whatever its
// state, raises nothing (not even when the state is written), and its operations only log their names.
class MockTutorialService final : public Application::ITutorialViewModel {
public:
    // Passed to the logger by each operation in the source file.
    static constexpr Core::ClassTag CallerClass{"MockTutorialService"};
    using Interfaces = Di::Interfaces<Application::ITutorialViewModel>;

    // Returned by reference, like the events below, so subscribers attach to this object's own
    // event and must not use it after the object is gone.
    Core::Event<>& OnTutorialTriggered() override { return onTutorialTriggered_; }
    Core::Event<>& OnTutorialJoin() override { return onTutorialJoin_; }
    Core::Event<>& OnTutorialPlayed() override { return onTutorialPlayed_; }
    Core::Event<>& OnTutorialFinished() override { return onTutorialFinished_; }
    Core::Event<Framework::TutorialState>& OnStateChanged() override { return onStateChanged_; }
    Core::Event<>& OnTutorialHostLoading() override { return onTutorialHostLoading_; }
    int Checkpoint() const override { return 0; }
    Framework::TutorialState CurrentState() const override { return currentState_; }
    // Only the getter sees the new value; Checkpoint stays 0.
    void SetCurrentState(Framework::TutorialState state) override { currentState_ = state; }
    void IncrementTutorialStep() override;
    void SkipTutorial() override;
    void FinishTutorial() override;
    void JoinTutorial() override;
    void CloseLiveComingSoonPopup() override;
    void TriggerTutorialFinish() override;
    // True even on a new object, whose state is still NeverRun, so test this flag and not the
    // state.
    bool IsTutorialFinished() const override { return true; }
    void TriggerTutorial() override;
    void PlayTutorial() override;
    void SetHostLoading() override;

private:
    Framework::TutorialState currentState_ = Framework::TutorialState::NeverRun;
    Core::Event<> onTutorialTriggered_;
    Core::Event<> onTutorialJoin_;
    Core::Event<> onTutorialPlayed_;
    Core::Event<> onTutorialFinished_;
    Core::Event<Framework::TutorialState> onStateChanged_;
    Core::Event<> onTutorialHostLoading_;
};

}  // namespace Tovak::Mock
