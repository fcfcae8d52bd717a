#pragma once

#include <string>

#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class CardCellView;

// Measures of a card's cell in world units.
inline constexpr float CellSize = 0.92f;
inline constexpr float CellPitch = 0.98f;

// Builds one cell of a card under the parent, its centre at the position: the rounded cell, the shape and
// missing-daub marks, the pulse ring, the daub disc in the column's colour, the auto-daub ring with its
// check, the dark bold number, the prize items (the free centre's star, daub boosters, coins, credits)
// and its legacy animation with the daub, pulse and item clips. The tap target is the cell itself.
CardCellView& BuildCardCell(Engine::SceneObject& parent, std::string name, Engine::Vector2 position,
                            int column);

}  // namespace Tovak::BingoClient
