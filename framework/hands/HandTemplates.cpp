/*
 * Builds the two pointing-hand templates from one table of parts, so that the world-space hand and
 * the canvas hand share their shape and colours. One builder turns each part into a scaled sprite,
 * the other into a sized image, and both put a PointingHandView on the root. SetHandTemplates
 * finds that view on each root and hands it to the service along with the template.
 */
#include "framework/hands/HandTemplates.h"

#include "framework/hands/HandService.h"
#include "framework/hands/PointingHandView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Framework {

namespace {

// Over everything the world draws.
constexpr int HandOrder = 200;

// One shape of the hand, placed relative to the fingertip in world units.
struct Part {
    const char* name;
    const char* sprite;
    Engine::Color color;
    Engine::Vector2 at;
    Engine::Vector2 size;
};

// The finger points up from the palm's top; the hand's origin is the fingertip.
const Part Parts[] = {
    {"IMG_PalmRim", "UI/Circle", ViewKit::Palette::Ink, {0.05f, -1.05f}, {1.0f, 1.0f}},
    {"IMG_Palm", "UI/Circle", Engine::Color::White(), {0.05f, -1.05f}, {0.88f, 0.88f}},
    {"IMG_FingerRim", "UI/Pill", ViewKit::Palette::Ink, {0, -0.4f}, {0.38f, 0.92f}},
    {"IMG_Finger", "UI/Pill", ViewKit::Palette::Gold, {0, -0.4f}, {0.28f, 0.82f}},
};

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildSpriteHandTemplate() {
    return Engine::SceneTemplate::Build("SpriteHand", [](Engine::SceneObject& root) {
        int order = HandOrder;
        for (const Part& part : Parts) {
            Engine::SceneObject& child = root.CreateChild(part.name);
            child.Transform().SetLocalPosition({part.at.x, part.at.y, 0});
            child.Transform().SetLocalScale({part.size.x, part.size.y, 1});
            auto& sprite = child.AddComponent<Engine::SpriteRenderer>();
            sprite.SetSprite(Engine::DrawnSprites::Find(part.sprite));
            sprite.SetColor(part.color);
            // Later parts draw over earlier ones, so the table must list each rim before its
            // smaller fill; the four parts take orders 200 to 203.
            sprite.SetSortingOrder(order++);
        }
        root.AddComponent<PointingHandView>();
    });
}

std::shared_ptr<Engine::SceneTemplate> BuildImageHandTemplate() {
    auto hand = Engine::SceneTemplate::Create<Engine::RectTransform>("ImageHand");
    Engine::SceneObject& root = hand->Root();
    root.TransformAs<Engine::RectTransform>().SetSizeDelta({0, 0});
    // Converts the table for the canvas: a palm 0.88 wide becomes 88 layout units.
    constexpr float LayoutUnitsPerWorldUnit = 100;
    for (const Part& part : Parts) {
        auto& rect = root.CreateChild<Engine::RectTransform>(part.name);
        rect.SetAnchoredPosition({part.at.x * LayoutUnitsPerWorldUnit, part.at.y * LayoutUnitsPerWorldUnit});
        rect.SetSizeDelta({part.size.x * LayoutUnitsPerWorldUnit, part.size.y * LayoutUnitsPerWorldUnit});
        // With raycasts off, the hand does not take the touches meant for the target under it.
        ViewKit::AddImage(rect, part.sprite, part.color, Engine::ImageType::Simple).SetRaycastTarget(false);
    }
    root.AddComponent<PointingHandView>();
    return hand;
}

void SetHandTemplates(HandService& service) {
    auto sprite = BuildSpriteHandTemplate();
    auto image = BuildImageHandTemplate();
    service._spriteHand = sprite->Root().GetComponent<PointingHandView>();
    service._imageHand = image->Root().GetComponent<PointingHandView>();
    // The two references above point into the templates' own objects, so the service must share
    // ownership; otherwise the templates could end with this function.
    service._handTemplates = {sprite, image};
}

}  // namespace Tovak::Framework
