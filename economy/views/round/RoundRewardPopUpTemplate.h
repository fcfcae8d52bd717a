#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::RoundRewardPopUpTemplate {

// A won round's pop-up: five row slots (a stack behind the fourth and fifth), the big-win banner, the
// summed payout with its multiplier label and the collect button; the row pool's installer on its root.
std::shared_ptr<Engine::SceneTemplate> Build();
// One row: a medal and the place ("2nd", "in 3 balls") for places 1 to 5 and above, the jackpot badge and
// the jackpot's amount; its content grows in when the row becomes active.
std::shared_ptr<Engine::SceneTemplate> BuildRow();

}  // namespace Tovak::Application::Views::RoundRewardPopUpTemplate
