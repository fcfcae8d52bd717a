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

// The animal quest's pop-up: the event pop-up, taller, with a row of what is still to win (three slots and
// the avatar frame with the prize info's mark), the tooltip over it, the card-price multiplier on the
// picture's corner and the info button with its panel over the pop-up.
std::shared_ptr<Engine::SceneTemplate> BuildCollectionEventPopUp();

// The item-collection and bingo-quest pop-up: the animal quest's, with the event's item beside the task and
// on the picture's corner, and its name under the task.
std::shared_ptr<Engine::SceneTemplate> BuildItemCollectionEventPopUp();

}  // namespace Tovak::Application::Views::EventPopUpTemplates
