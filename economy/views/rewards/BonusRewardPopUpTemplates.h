#pragma once

#include <memory>
#include <string>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::BonusRewardPopUpTemplates {

// A bonus reward pop-up: the title on its band, the description, an optional icon above the reward row
// (coins, credits, experience, power-ups and a tile for anything else) and the collect button.
std::shared_ptr<Engine::SceneTemplate> Build(std::string name, std::string title, std::string description,
                                             bool withIcon);

}  // namespace Tovak::Application::Views::BonusRewardPopUpTemplates
