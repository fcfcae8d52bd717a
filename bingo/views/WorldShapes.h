#pragma once

#include <string>
#include <string_view>

#include "framework/sprites/SpriteRendererButton.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {
class SceneObject;
class WorldText;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient::WorldShapes {

// An empty child at a local position (world units).
Engine::SceneObject& AddChild(Engine::SceneObject& parent, std::string name, Engine::Vector2 position);
// A child at a local position (world units) with a sprite renderer of a round-screen sprite; a size other
// than zero slices the sprite to it.
Engine::SpriteRenderer& AddSprite(Engine::SceneObject& parent, std::string name, std::string_view sprite,
                                  Engine::Color color, Engine::Vector2 position, int order,
                                  Engine::Vector2 size = {});
// A child at a local position with a centred world text in DejaVu; the size is in points (ten to a unit).
Engine::WorldText& AddText(Engine::SceneObject& parent, std::string name, std::string text, float size,
                           Engine::Color color, Engine::Vector2 position, int order, bool bold = true);
// The same on one line in a box of that size (world units) centred on the position, so that a fit to its
// width can shrink a text that would run out of it (Application::FitToWidth).
Engine::WorldText& AddTextInBox(Engine::SceneObject& parent, std::string name, std::string text, float size,
                                Engine::Color color, Engine::Vector2 position, int order,
                                Engine::Vector2 box);

// A button over a drawn sprite, its normal look the sprite's colour. The colours are set before the target,
// so the template starts no colour fade.
template <class TButton = Framework::SpriteRendererButton>
TButton& MakeButton(Engine::SpriteRenderer& face) {
    // Read first: a new button takes the renderer and shows its own normal colour at once.
    const Engine::Color normal = face.Color();
    auto& button = face.Object().AddComponent<TButton>();
    Engine::ColorBlock colors = button.colors();
    colors.normalColor = normal;
    colors.highlightedColor = normal;
    colors.selectedColor = normal;
    button.SetColors(colors);
    button.SetTargetSpriteRenderer(&face);
    return button;
}

}  // namespace Tovak::BingoClient::WorldShapes
