/*
 * Builds a gift picture under a given parent from tinted boxes and sprite images, with every
 * offset and extent a fraction of one size, so the whole drawing scales together. The box and its
 * ribbon are shared by both looks; the opened flag then picks the lid, star or bow. All images are
 * kept out of raycasts, so the picture takes no presses meant for a button around it.
 */
#include "economy/views/daily/GiftPicture.h"

#include <memory>

#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views {
namespace {

namespace Kit = Framework::ViewKit;

// A square-cornered box: an image without a sprite.
Engine::RectTransform& Box(Engine::SceneObject& parent, const char* name, Engine::Vector2 at,
                           Engine::Vector2 size, Engine::Color color) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, name, at, size);
    Kit::AddImage(rect, std::shared_ptr<Engine::Sprite>(), color, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    return rect;
}

// Scales the three colour channels to 80% and keeps alpha, so (1, 0.5, 0, 1) becomes (0.8, 0.4, 0,
// 1).
Engine::Color Darker(Engine::Color color) {
    return Engine::Color(color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, color.a);
}

}  // namespace

Engine::RectTransform& AddGiftPicture(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                                      float size, Engine::Color color, bool opened) {
    namespace Palette = Kit::Palette;
    Engine::RectTransform& gift = Kit::PlaceFromTop(parent, std::move(name), at, {size, size});
    Engine::SceneObject& object = gift.Object();
    // With a size of 100 the box starts 42 below the top and is 56 high, ending at 98, just inside
    // the square.
    Box(object, "Box", {0, size * 0.42f}, {size * 0.78f, size * 0.56f}, color);
    Box(object, "Ribbon", {0, size * 0.42f}, {size * 0.14f, size * 0.56f}, Palette::Gold);
    // The opened look returns from this branch, so it gets neither the ribbon's top nor the bow.
    if (opened) {
        Box(object, "Lid", {-size * 0.22f, size * 0.12f}, {size * 0.6f, size * 0.18f}, Darker(color))
            .SetLocalEulerAngles({0, 0, 25});
        Kit::AddImage(Kit::PlaceFromTop(object, "Star", {size * 0.12f, 0}, {size * 0.4f, size * 0.4f}),
                      "Icons/Star", Palette::Gold, Engine::ImageType::Simple)
            .SetRaycastTarget(false);
        return gift;
    }
    // At size 100 the closed lid covers 26 to 44 and so overlaps the box, which starts at 42, by 2
    // units; changing either fraction alone can open a gap.
    Box(object, "Lid", {0, size * 0.26f}, {size * 0.9f, size * 0.18f}, Darker(color));
    Box(object, "RibbonTop", {0, size * 0.26f}, {size * 0.14f, size * 0.18f}, Palette::Gold);
    Kit::AddImage(
        Kit::PlaceFromTop(object, "BowLeft", {-size * 0.12f, size * 0.1f}, {size * 0.24f, size * 0.18f}),
        "UI/Circle", Palette::Gold, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    Kit::AddImage(
        Kit::PlaceFromTop(object, "BowRight", {size * 0.12f, size * 0.1f}, {size * 0.24f, size * 0.18f}),
        "UI/Circle", Palette::Gold, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    return gift;
}

}  // namespace Tovak::Application::Views
