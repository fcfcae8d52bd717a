#pragma once

#include <string>
#include <vector>

#include "onboarding/contracts/ITutorialViewModel.h"

namespace Tovak::Application {

// Records the calls; the tutorial reads as finished (the null object bound until the feature lands).
class FakeTutorialViewModel final : public ITutorialViewModel {
public:
    bool IsTutorialFinished() const override { return isTutorialFinished; }
    void PlayTutorial() override { calls.emplace_back("PlayTutorial"); }
    // A skipped tutorial is finished.
    void SkipTutorial() override {
        calls.emplace_back("SkipTutorial");
        isTutorialFinished = true;
    }
    Framework::TutorialState CurrentState() const override { return currentState; }
    bool Checkpoint() const override { return checkpoint; }
    Core::Event<Framework::TutorialState>& OnStateChanged() override { return onStateChanged; }
    Core::Event<>& OnTutorialFinished() override { return onTutorialFinished; }
    Core::Event<>& OnTutorialPlayed() override { return onTutorialPlayed; }
    Core::Event<>& OnTutorialHostLoading() override { return onTutorialHostLoading; }
    void TriggerTutorialFinish() override { calls.emplace_back("TriggerTutorialFinish"); }
    void TriggerTutorial() override { calls.emplace_back("TriggerTutorial"); }
    void CloseLiveComingSoonPopup() override { calls.emplace_back("CloseLiveComingSoonPopup"); }
    Core::Event<>& OnTutorialTriggered() override { return onTutorialTriggered; }
    void JoinTutorial() override { calls.emplace_back("JoinTutorial"); }
    void SetCurrentState(Framework::TutorialState state) override {
        calls.push_back("SetCurrentState " + std::to_string(static_cast<int>(state)));
        currentState = state;
    }

    bool isTutorialFinished = true;
    Framework::TutorialState currentState = Framework::TutorialState::Passed;
    bool checkpoint = false;
    Core::Event<Framework::TutorialState> onStateChanged;
    Core::Event<> onTutorialFinished;
    Core::Event<> onTutorialPlayed;
    Core::Event<> onTutorialHostLoading;
    Core::Event<> onTutorialTriggered;
    // The members called, by name, in order.
    std::vector<std::string> calls;
};

}  // namespace Tovak::Application
