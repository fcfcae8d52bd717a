#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class BonusRewardPopUpView;
}  // namespace Tovak::Application

namespace Tovak::Application::Views::BonusRewardPopUpTemplates {

// A bonus reward pop-up: the title on its band, the description, an optional icon above the reward row
// (coins, credits, experience, power-ups and a tile for anything else) and the collect button.
std::shared_ptr<Engine::SceneTemplate> Build(std::string name, std::string title, std::string description,
                                             bool withIcon);
// The same with the pop-up's view (a kind of BonusRewardPopUpView) added to the root by `addView`.
std::shared_ptr<Engine::SceneTemplate> Build(
    std::string name, std::string title, std::string description, bool withIcon,
    const std::function<BonusRewardPopUpView&(Engine::SceneObject& root)>& addView);

}  // namespace Tovak::Application::Views::BonusRewardPopUpTemplates
