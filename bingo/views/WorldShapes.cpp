/*
 * Builds the small world-space pieces of a screen: empty children, sprites and centred labels,
 * each on a new child of the given parent. Sprites and plain labels get their child from AddChild,
 * boxed labels make one with a rectangle, and both kinds of label share SetUpText. The returned
 * references point to components that belong to the new child, so callers can adjust them but do
 * not own them.
 */
#include "bingo/views/WorldShapes.h"

#include "bingo/views/RoundScreenSprites.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::BingoClient::WorldShapes {

Engine::SceneObject& AddChild(Engine::SceneObject& parent, std::string name, Engine::Vector2 position) {
    Engine::SceneObject& made = parent.CreateChild(std::move(name));
    // Depth is 0 for each child, so overlapping pieces rely on their sorting order to decide which
    // is in front.
    made.Transform().SetLocalPosition({position.x, position.y, 0});
    return made;
}

Engine::SpriteRenderer& AddSprite(Engine::SceneObject& parent, std::string name, std::string_view sprite,
                                  Engine::Color color, Engine::Vector2 position, int order,
                                  Engine::Vector2 size) {
    Engine::SceneObject& object = AddChild(parent, std::move(name), position);
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    std::shared_ptr<Engine::Sprite> drawn = RoundScreenSprites::Load(sprite);
    // The round screen's own table is asked first, so its sprite wins over a shared one of the
    // same name.
    renderer.SetSprite(drawn ? drawn : Engine::DrawnSprites::Find(sprite));
    renderer.SetColor(color);
    renderer.SetSortingOrder(order);
    // Both sides must be positive for the sprite to be sliced and stretched to the size. A size of
    // {4, 0} is ignored, and the sprite keeps the renderer's default mode and size.
    if (size.x > 0 && size.y > 0) {
        renderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
        renderer.SetSize(size);
    }
    return renderer;
}

namespace {

Engine::WorldText& SetUpText(Engine::SceneObject& object, std::string text, float size, Engine::Color color,
                             int order, bool bold) {
    auto& label = object.AddComponent<Engine::WorldText>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(Engine::TextAlignment::Center);
    label.SetStyle(bold ? Engine::FontStyle::Bold : Engine::FontStyle::Normal);
    label.SetSortingOrder(order);
    return label;
}

}  // namespace

Engine::WorldText& AddText(Engine::SceneObject& parent, std::string name, std::string text, float size,
                           Engine::Color color, Engine::Vector2 position, int order, bool bold) {
    return SetUpText(AddChild(parent, std::move(name), position), std::move(text), size, color, order, bold);
}

Engine::WorldText& AddTextInBox(Engine::SceneObject& parent, std::string name, std::string text, float size,
                                Engine::Color color, Engine::Vector2 position, int order,
                                Engine::Vector2 box) {
    // The child is created with a RectTransform because the box needs a size, which AddChild does
    // not set.
    auto& rect = parent.CreateChild<Engine::RectTransform>(std::move(name));
    rect.SetSizeDelta(box);
    rect.SetLocalPosition({position.x, position.y, 0});
    Engine::WorldText& label = SetUpText(rect.Object(), std::move(text), size, color, order, true);
    // Text wider than the box stays on one line instead of breaking.
    label.SetWordWrapping(false);
    return label;
}

}  // namespace Tovak::BingoClient::WorldShapes
