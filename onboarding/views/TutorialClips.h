#pragma once

#include <memory>

namespace Tovak::Engine {
class AnimatorController;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::TutorialClips {

// The scene's animator: int "state" picks one state per step ("Step1" to "Step13"), each popping the speech
// bubble ("GRP_BubbleAnchor/GRP_Bubble" under the view's object) in. Steps 9 and 10 raise the late voice cue
// ("OnLateSound" with the step) 0.4 s in; step 13 raises "OnAnimatorStateFinished" once, at its end (2 s).
std::shared_ptr<Engine::AnimatorController> Scene();

}  // namespace Tovak::Application::Views::TutorialClips
