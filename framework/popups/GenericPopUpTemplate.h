#pragma once

#include <memory>
#include <string>

namespace Tovak::Engine {
class AnimatorController;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// The controller every pop-up plays: int "state" 1 scales it in over 0.25 s, 0 scales it out over 0.17 s.
// The clips scale the object at scaledPath under the pop-up's root, the root itself when it is empty. A
// pop-up with a full-screen backdrop scales its panel only: its root (the backdrop with it) then shows whole
// from the opening to the closing's last frame, where scaled with the panel the backdrop shrank to a dark
// box over what lies under the pop-up.
std::shared_ptr<Engine::AnimatorController> MakePopUpAnimatorController(const std::string& scaledPath = "");

// The generic pop-up's layout on the 1080 x 1920 canvas: a dimmed backdrop, a white panel with a close
// cross, the icon, the title, the description, the countdown, and an OK button; its text, icon and timer
// parts and GenericPopUpView on the root. Named "GenericPopUp".
std::shared_ptr<Engine::SceneTemplate> BuildGenericPopUpTemplate();

}  // namespace Tovak::Framework
