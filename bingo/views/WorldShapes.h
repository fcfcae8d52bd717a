#pragma once

#include <string>
#include <string_view>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class SceneObject;
class SpriteRenderer;
class WorldText;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient::WorldShapes {

// A child at a local position (world units) with a sprite renderer of a round-screen sprite; a size other
// than zero slices the sprite to it.
Engine::SpriteRenderer& AddSprite(Engine::SceneObject& parent, std::string name, std::string_view sprite,
                                  Engine::Color color, Engine::Vector2 position, int order,
                                  Engine::Vector2 size = {});
// A child at a local position with a centred world text in DejaVu; the size is in points (ten to a unit).
Engine::WorldText& AddText(Engine::SceneObject& parent, std::string name, std::string text, float size,
                           Engine::Color color, Engine::Vector2 position, int order, bool bold = true);

}  // namespace Tovak::BingoClient::WorldShapes
