/*
 * Builds simple screens out of the engine's UI components. AddOverlay makes the root object that
 * the rest goes under, Place makes a child rectangle, and AddLabel and AddImage each put one
 * component on an existing rectangle. AddButton combines these helpers. The returned references
 * are to objects held by the scene tree, not by the caller.
 */
#include "platform/standins/StandInKit.h"

#include <utility>

#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::StandIns {

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;

Engine::SceneObject& AddOverlay(Engine::Scene& scene, std::string name, int sortingOrder, Color backdrop) {
    Engine::SceneObject& root = scene.CreateObject<RectTransform>(std::move(name)).Object();
    root.DontDestroyOnLoad();
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    root.AddComponent<Engine::CanvasScaler>();
    auto& cover = root.CreateChild<RectTransform>("Backdrop");
    // Anchors in opposite corners with a size delta of zero make the backdrop follow its parent's
    // size, whatever the screen's resolution.
    cover.SetAnchors({0, 0}, {1, 1});
    cover.SetSizeDelta({0, 0});
    AddImage(cover, "", backdrop);
    return root;
}

RectTransform& Place(Engine::SceneObject& parent, std::string name, Vector2 anchor, Vector2 position,
                     Vector2 size) {
    auto& rect = parent.CreateChild<RectTransform>(std::move(name));
    // With both anchors on one point the rectangle does not stretch, so the size delta is its
    // actual size.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Engine::Label& AddLabel(RectTransform& rect, std::string text, float size, Color color, bool bold) {
    auto& label = rect.Object().AddComponent<Engine::Label>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(Engine::TextAlignment::Center);
    label.SetStyle(bold ? Engine::FontStyle::Bold : Engine::FontStyle::Normal);
    // Otherwise a caption would catch the pointer in front of the button face it lies on.
    label.SetRaycastTarget(false);
    return label;
}

Engine::Image& AddImage(RectTransform& rect, std::string_view sprite, Color color) {
    auto& image = rect.Object().AddComponent<Engine::Image>();
    // With no name there is no sprite to look up or slice, and the image is just its colour.
    if (!sprite.empty()) {
        image.SetSprite(Engine::DrawnSprites::Find(sprite));
        image.SetType(Engine::ImageType::Sliced);
    }
    image.SetColor(color);
    return image;
}

Engine::Button& AddButton(Engine::SceneObject& parent, std::string name, Vector2 position, Vector2 size,
                          Color color, std::string caption, float captionSize, std::string captionName) {
    auto& rect = Place(parent, std::move(name), {0.5f, 0}, position, size);
    auto& image = AddImage(rect, "UI/Button", color);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    // The button tints this image, so the face has to be added first.
    button.SetTargetGraphic(&image);
    // The caption loses 20 units in each direction, 10 per side: a 300 by 80 button gets a 280 by
    // 60 caption.
    AddLabel(Place(rect.Object(), std::move(captionName), {0.5f, 0.5f}, {0, 0}, size + Vector2{-20, -20}),
             std::move(caption), captionSize, Color::White(), true);
    return button;
}

}  // namespace Tovak::StandIns
