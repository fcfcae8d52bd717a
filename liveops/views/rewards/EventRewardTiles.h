#pragma once

#include <vector>

#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class SortedCompositeRewardView;

// The event views' reward row: `slots` places side by side, centred on the row, each a tile's size; tiles
// for coins, credits, experience, packs and lucky coins, one per booster and one for all boosters together,
// each a rounded card with its item's picture and its amount under it.
namespace EventRewardTiles {

inline constexpr float TileWidth = 190;
inline constexpr float TileHeight = 210;

SortedCompositeRewardView& BuildRow(Engine::SceneObject& parent, Engine::Vector2 at, int slots);

}  // namespace EventRewardTiles
}  // namespace Tovak::Application::Views
