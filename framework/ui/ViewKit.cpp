/*
 * Builds the parts of a view in code: child rectangles placed in a parent, and labels and images
 * added to them. Each placing helper creates the child, then sets its anchors before the position,
 * offsets or size measured against them. The returned reference lets the caller go on adjusting
 * the part.
 */
#include "framework/ui/ViewKit.h"

#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Framework::ViewKit {

Engine::RectTransform& PlaceFromTop(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                                    Engine::Vector2 size) {
    auto& rect = parent.CreateChild<Engine::RectTransform>(std::move(name));
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    // With the pivot on the top edge, the position names that edge and a taller size grows
    // downwards.
    rect.SetPivot({0.5f, 1});
    // Anchored y grows upwards while at.y counts down, hence the minus: an at.y of 40 becomes -40.
    rect.SetAnchoredPosition({at.x, -at.y});
    rect.SetSizeDelta(size);
    return rect;
}

Engine::RectTransform& Place(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchorMin,
                             Engine::Vector2 anchorMax, Engine::Vector2 pivot, Engine::Vector2 position,
                             Engine::Vector2 size) {
    auto& rect = parent.CreateChild<Engine::RectTransform>(std::move(name));
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    // This is the plain size only where the two anchors meet; with anchors apart it is added to
    // the span between them.
    rect.SetSizeDelta(size);
    return rect;
}

Engine::RectTransform& Inset(Engine::SceneObject& parent, std::string name, float horizontal) {
    auto& rect = parent.CreateChild<Engine::RectTransform>(std::move(name));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({horizontal, 0});
    // The far offset is negative to move inwards: a margin of 20 in a parent 300 wide leaves 260.
    rect.SetOffsetMax({-horizontal, 0});
    return rect;
}

Engine::RectTransform& Centred(Engine::SceneObject& parent, std::string name, Engine::Vector2 size) {
    auto& rect = parent.CreateChild<Engine::RectTransform>(std::move(name));
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    return rect;
}

Engine::Label& AddLabel(Engine::RectTransform& rect, std::string text, float size, Engine::Color color,
                        Engine::FontStyle style, Engine::TextAlignment alignment) {
    auto& label = rect.Object().AddComponent<Engine::Label>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetStyle(style);
    label.SetAlignment(alignment);
    // Keeps the text from taking a press meant for the button beneath it.
    label.SetRaycastTarget(false);
    return label;
}

Engine::Image& AddImage(Engine::RectTransform& rect, const char* sprite, Engine::Color color,
                        Engine::ImageType type) {
    return AddImage(rect, Engine::DrawnSprites::Find(sprite), color, type);
}

Engine::Image& AddImage(Engine::RectTransform& rect, std::shared_ptr<Engine::Sprite> sprite,
                        Engine::Color color, Engine::ImageType type) {
    // Unlike AddLabel, this leaves the raycast target alone; callers adding mere decoration turn
    // it off themselves.
    auto& image = rect.Object().AddComponent<Engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    image.SetType(type);
    return image;
}

}  // namespace Tovak::Framework::ViewKit
