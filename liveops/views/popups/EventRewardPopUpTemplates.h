#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::EventRewardPopUpTemplates {

// The event reward pop-up: a dimmed backdrop, a gold-rimmed panel with the event's title picture (collection
// events only), the band "STAGE COMPLETE!", the badge of stage rewards still waiting, the payout in four
// slots (boosters folded into one from three on) and the collect button. Its animator scales the panel in at
// every "state" from 1 to 4.
std::shared_ptr<Engine::SceneTemplate> BuildEventRewardPopUp();

}  // namespace Tovak::Application::Views::EventRewardPopUpTemplates
