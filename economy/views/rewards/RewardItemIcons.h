#pragma once

#include <memory>

#include "framework/contracts/ApiTypes.h"

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The icon the reward tiles draw for an item id: the HUD's coin and credits, a star for experience, and a
// drawn mark on a coloured disc for the rest (power-ups, daub hints, eggs, packs, tokens). Never null.
std::shared_ptr<Engine::Sprite> RewardItemIcon(Api::ItemId item);

}  // namespace Tovak::Application::Views
