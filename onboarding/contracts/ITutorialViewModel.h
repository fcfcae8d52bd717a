#pragma once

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
};

}  // namespace Tovak::Application
