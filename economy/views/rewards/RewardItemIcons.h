#pragma once

#include <memory>

#include "framework/contracts/ApiTypes.h"

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The icon the reward tiles draw for an item id: each power-up its own mark, any other item the item icon
// collection's picture of it; drawn once.
// Never null.
std::shared_ptr<Engine::Sprite> RewardItemIcon(Api::ItemId item);

}  // namespace Tovak::Application::Views
