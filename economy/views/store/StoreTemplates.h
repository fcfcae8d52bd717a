#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "framework/contracts/ApiTypes.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class Scene;
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {
class PackTypeItemView;
}  // namespace Tovak::Application::Views

namespace Tovak::Application::Views::StoreTemplates {

// The store pop-up on the 1080 x 1920 canvas: its header, the tab row, and one panel per tab, each a grid
// of the tab's products (the offers panel a scrolling list under the web-shop banner).
std::shared_ptr<Engine::SceneTemplate> BuildStorePopUp();
// One server bundle of the offers panel.
std::shared_ptr<Engine::SceneTemplate> BuildOfferItem();
// The overlay's store holder on a canvas of its own, over the top bar and menu and under the overlay's
// pop-ups, so that a congratulation shows over the store.
void AddStorePopUpHolder(Engine::Scene& scene);

// The booster the power-up product at the index of its tab shows.
Api::ItemId PowerUpIcon(std::size_t index);
// A kind of moments pack: the three kinds' icons, the one of the pack's kind shown, and its count below.
PackTypeItemView& AddPackType(Engine::SceneObject& parent, std::string name, Engine::Vector2 at, float iconSize);

}  // namespace Tovak::Application::Views::StoreTemplates
