#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::EventPopUpTemplates {

// The event pop-up on the 1080 x 1920 canvas: a dimmed backdrop, a gold-rimmed panel with the event's
// picture across its top (a loading ring until it arrives, the "NEW!" mark of the feature's first showing),
// the close cross, the countdown on a pill, the body (the stage, the task with its picture, the bar with the
// badge of stage rewards waiting at its box, the payout in four slots) and the coloured button.
std::shared_ptr<Engine::SceneTemplate> BuildEventPopUp();

}  // namespace Tovak::Application::Views::EventPopUpTemplates
