#pragma once

#include <functional>
#include <memory>

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class RewardView;
}  // namespace Tovak::Application

namespace Tovak::Application::Views::CollectionsPopUpTemplates {

// The caught animal's and the completed set's reward pop-up: the header on the gold band, the animal on
// its rarity's plate (or the set's picture), the multiplier and "NEW!" badges, the name, the reward row and
// the collect button.
std::shared_ptr<Engine::SceneTemplate> BuildRewardPopUp();
// A completed collection's picture, full size, with a close cross.
std::shared_ptr<Engine::SceneTemplate> BuildImageLookupPopUp();
// Coins, credits and experience side by side in a row `top` units down the panel, the shown ones centred;
// `addView` adds the row's reward view to the row's object (a plain RewardView without).
RewardView& RewardRow(Engine::SceneObject& panel, float top,
                      const std::function<RewardView&(Engine::SceneObject&)>& addView = {});

}  // namespace Tovak::Application::Views::CollectionsPopUpTemplates
