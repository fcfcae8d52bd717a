#pragma once

#include <memory>
#include <string>

namespace Tovak::Engine {
class AnimatorController;
class Animation;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::HudClips {

// A counter's landing pulse on its "Update" trigger; with a banner path, a second layer that shows the
// banner at that path while the bool "Free" is set.
std::shared_ptr<Engine::AnimatorController> CounterController(const std::string& bannerPath = "");
// A HUD icon's look by its int "state": 0 shrunk to nothing (also before the icon's first state), 1 popped
// in.
std::shared_ptr<Engine::AnimatorController> IconStateController();
// A short shake of the object, for a button tapped while the guided round locks the bar.
Engine::Animation& AddLockedShake(Engine::SceneObject& object);

}  // namespace Tovak::Application::Views::HudClips
