#pragma once

#include <memory>

#include "framework/contracts/ApiTypes.h"

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The icon the reward tiles draw for an item id: its shared item icon (each power-up its own mark and
// colour, as every screen draws it), drawn once. Never null.
std::shared_ptr<Engine::Sprite> RewardItemIcon(Api::ItemId item);

}  // namespace Tovak::Application::Views
