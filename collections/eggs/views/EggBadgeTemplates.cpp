#include "collections/eggs/views/EggBadgeTemplates.h"

#include "collections/eggs/views/EggRewardVIew.h"
#include "collections/eggs/views/EggsNotificationView.h"
#include "collections/views/CollectionsViewKit.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views::EggBadgeTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

// A gold egg with its shine, `size` units tall, centred in its parent.
void GoldEgg(Engine::SceneObject& parent, Engine::Vector2 size) {
    RectTransform& egg = Kit::Centred(parent, "IMG_Egg", size);
    Kit::AddImage(egg, "UI/Circle", Kit::Palette::Gold, Engine::ImageType::Simple).SetRaycastTarget(false);
    Kit::AddImage(Kit::Place(egg.Object(), "IMG_Shine", {0, 1}, {0, 1}, {0.5f, 0.5f},
                             {size.x / 3, -size.y / 3.5f}, {size.x * 0.22f, size.y * 0.24f}),
                  "UI/Circle", Color(1, 1, 1, 0.7f), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildNotificationBadge() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("EggsNotification");
    Engine::SceneObject& root = made->Root();
    root.TransformAs<RectTransform>().SetSizeDelta({110, 110});
    auto& view = root.AddComponent<EggsNotificationView>();
    RectTransform& badge = CollectionsViewKit::Stretched(root, "GRP_Badge");
    Engine::Image& face = Kit::AddImage(badge, "UI/Circle", Kit::Palette::Purple, Engine::ImageType::Simple);
    GoldEgg(badge.Object(), {56, 72});
    RectTransform& mark =
        Kit::Place(badge.Object(), "IMG_Mark", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-14, -14}, {44, 44});
    Kit::AddImage(mark, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple).SetRaycastTarget(false);
    Kit::AddLabel(mark, "!", 32, Color::White()).SetWordWrapping(false);
    auto& button = badge.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    view._eggsNotificationObject = &badge.Object();
    view._eggsNotificationButton = &button;
    badge.Object().SetActive(false);
    return made;
}

std::shared_ptr<Engine::SceneTemplate> BuildLobbyIcon() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("EggReward");
    Engine::SceneObject& root = made->Root();
    RectTransform& rect = root.TransformAs<RectTransform>();
    rect.SetSizeDelta({170, 200});
    Engine::Image& face = Kit::AddImage(rect, "UI/Panel", Kit::Palette::Panel);
    GoldEgg(Kit::PlaceFromTop(root, "GRP_Egg", {0, 12}, {110, 130}).Object(), {90, 116});
    Kit::AddLabel(Kit::PlaceFromTop(root, "TMP_Open", {0, 146}, {160, 46}), "OPEN!", 34, Kit::Palette::Gold)
        .SetWordWrapping(false);
    auto& button = root.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    auto& view = root.AddComponent<EggRewardVIew>();
    view._iconButton = &button;
    view._needToHideInHierarchy = true;
    return made;
}

}  // namespace Tovak::Application::Views::EggBadgeTemplates
