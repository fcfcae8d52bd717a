#pragma once

#include <memory>
#include <string>

namespace Tovak::Engine {
class AnimatorController;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::ShowGameClips {

// The show-game views' animator: "show" pops the panel at `panelPath` in and shrinks it away, "backdrop"
// shows and hides the dimming object at `backdropPath` (paths from the animator's object).
std::shared_ptr<Engine::AnimatorController> ShowController(const std::string& panelPath,
                                                           const std::string& backdropPath);
// A wedge's animator: "show" grows the wedge in, "win" pulses the highlight at `glowPath`.
std::shared_ptr<Engine::AnimatorController> WedgeController(const std::string& glowPath);

}  // namespace Tovak::Application::Views::ShowGameClips
