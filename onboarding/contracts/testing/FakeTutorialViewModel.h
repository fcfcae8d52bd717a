/*
 * Stands in for the tutorial view model in tests by keeping its state in public fields that the
 * getters hand straight back. Code under test connects to an event through the interface, and the
 * test raises the same object through its field. The state, the checkpoint and the finished flag
 * are kept apart: no call derives one from another, so a test that needs them to agree sets each.
 */
#pragma once

#include <string>
#include <vector>

#include "onboarding/contracts/ITutorialViewModel.h"

namespace Tovak::Application {

// Records the calls by name and raises nothing (a test raises the events itself); the tutorial reads as
// finished unless the test says otherwise. Finishing or skipping marks it finished.
class FakeTutorialViewModel final : public ITutorialViewModel {
public:
    Core::Event<>& OnTutorialTriggered() override { return onTutorialTriggered; }
    Core::Event<>& OnTutorialJoin() override { return onTutorialJoin; }
    Core::Event<>& OnTutorialPlayed() override { return onTutorialPlayed; }
    Core::Event<>& OnTutorialFinished() override { return onTutorialFinished; }
    Core::Event<Framework::TutorialState>& OnStateChanged() override { return onStateChanged; }
    Core::Event<>& OnTutorialHostLoading() override { return onTutorialHostLoading; }
    int Checkpoint() const override { return checkpoint; }
    Framework::TutorialState CurrentState() const override { return currentState; }
    void SetCurrentState(Framework::TutorialState state) override {
        // The state is written as its enum number, so an expected line depends on the enumerators'
        // values.
        calls.push_back("SetCurrentState " + std::to_string(static_cast<int>(state)));
        currentState = state;
    }
    void IncrementTutorialStep() override { calls.emplace_back("IncrementTutorialStep"); }
    void SkipTutorial() override {
        calls.emplace_back("SkipTutorial");
        // Skipping and finishing end in the same flag; only the recorded name tells them apart.
        Finished();
    }
    void FinishTutorial() override {
        calls.emplace_back("FinishTutorial");
        Finished();
    }
    void JoinTutorial() override { calls.emplace_back("JoinTutorial"); }
    void CloseLiveComingSoonPopup() override { calls.emplace_back("CloseLiveComingSoonPopup"); }
    // Leaves isTutorialFinished as it was, unlike FinishTutorial.
    void TriggerTutorialFinish() override { calls.emplace_back("TriggerTutorialFinish"); }
    bool IsTutorialFinished() const override { return isTutorialFinished; }
    void TriggerTutorial() override { calls.emplace_back("TriggerTutorial"); }
    void PlayTutorial() override { calls.emplace_back("PlayTutorial"); }
    void SetHostLoading() override { calls.emplace_back("SetHostLoading"); }

    bool isTutorialFinished = true;
    Framework::TutorialState currentState = Framework::TutorialState::Passed;
    // IncrementTutorialStep does not move it; a test sets it by hand.
    int checkpoint = 0;
    Core::Event<> onTutorialTriggered;
    Core::Event<> onTutorialJoin;
    Core::Event<> onTutorialPlayed;
    Core::Event<> onTutorialFinished;
    Core::Event<Framework::TutorialState> onStateChanged;
    Core::Event<> onTutorialHostLoading;
    // The members called, by name, in order.
    std::vector<std::string> calls;

private:
    void Finished() { isTutorialFinished = true; }
};

}  // namespace Tovak::Application
