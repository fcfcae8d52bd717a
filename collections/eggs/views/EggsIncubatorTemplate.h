#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::EggsIncubatorTemplate {

// The incubator panel that fills the album's incubator holder: the title, the count of eggs over slots, the
// introduction button, four slots (each its egg picture with its clips, its five states and its loader)
// and the lock over them.
std::shared_ptr<Engine::SceneTemplate> Build();
// The incubator's introduction pop-up: its two titles on the gold band, the three eggs and how they hatch.
std::shared_ptr<Engine::SceneTemplate> BuildIntroPopUp();

}  // namespace Tovak::Application::Views::EggsIncubatorTemplate
