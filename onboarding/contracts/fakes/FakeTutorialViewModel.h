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

    bool isTutorialFinished = true;
    // The members called, by name, in order.
    std::vector<std::string> calls;
};

}  // namespace Tovak::Application
