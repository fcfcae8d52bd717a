#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::WildEgg {
class WildEggPanelView;
}  // namespace Tovak::Application::Views::WildEgg

namespace Tovak::Application::Views::WildEggTemplates {

// The wild egg won: its egg, the two lines saying what it is and what comes next, and the button that
// leads on to the pick.
std::shared_ptr<Engine::SceneTemplate> BuildReceivingPopUp();
// The picked animal's confirmation: the place of its figure, its name, the confirm button and the cross that
// goes back to the pick.
std::shared_ptr<Engine::SceneTemplate> BuildConfirmationPopUp();
// The album's wild-egg panel filling `holder`: the wild egg beside the line asking for the pick.
WildEgg::WildEggPanelView& BuildPanel(Engine::SceneObject& holder);
// The same panel as a template filling the album's holder that loads it.
std::shared_ptr<Engine::SceneTemplate> BuildPanelTemplate();

}  // namespace Tovak::Application::Views::WildEggTemplates
