#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::CollectionsPopUpTemplates {

// The caught animal's and the completed set's reward pop-up: the header on the gold band, the animal on
// its rarity's plate (or the set's picture), the multiplier and "NEW!" badges, the name, the reward row and
// the collect button.
std::shared_ptr<Engine::SceneTemplate> BuildRewardPopUp();
// A completed collection's picture, full size, with a close cross.
std::shared_ptr<Engine::SceneTemplate> BuildImageLookupPopUp();

}  // namespace Tovak::Application::Views::CollectionsPopUpTemplates
