#pragma once

namespace Tovak::Framework {

// The scripted tutorial's progress, also sent as the tutorial checkpoint. The names are the system's own
// ("Skiped" included).
enum class TutorialState {
    NeverRun = 0,
    Passed = 1,
    SceneStarted = 2,
    SceneFinished = 3,
    AllPopupsFinished = 4,
    SkipedOnFirstPopups = 5,
};

}  // namespace Tovak::Framework
