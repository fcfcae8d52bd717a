/*
 * Builds three egg views in code as scene templates: a notification badge, a lobby icon and a
 * landing target for egg tokens. Each builder creates a root with a RectTransform, adds pictures
 * and components to it, then points the view's public fields at the objects it has just made.
 * GoldEgg draws the egg they share, and ScaleClip makes the clips that grow and shrink the token
 * target. The badge and the token target are handed back hidden, so something must activate them
 * before they show.
 */
#include "collections/eggs/views/EggBadgeTemplates.h"

#include "collections/eggs/views/EggRewardVIew.h"
#include "collections/eggs/views/EggsFlyingTokenTargetView.h"
#include "collections/eggs/views/EggsNotificationView.h"
#include "collections/views/CollectionsViewKit.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views::EggBadgeTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

// The egg picture template keeps its own constant with the same bytes, so a change here doesn't
// reach the eggs drawn there.
constexpr Color Silver = Color::FromBytes(0xC9, 0xD1, 0xDE);

// An egg with its shine, `size` units tall, centred in its parent; gold unless told otherwise.
RectTransform& GoldEgg(Engine::SceneObject& parent, Engine::Vector2 size, Color color = Kit::Palette::Gold,
                       std::string name = "IMG_Egg") {
    RectTransform& egg = Kit::Centred(parent, std::move(name), size);
    // The egg is decoration: with its raycast off it can't take a tap meant for the button face
    // behind it.
    Kit::AddImage(egg, "UI/Circle", color, Engine::ImageType::Simple).SetRaycastTarget(false);
    // The shine hangs from the egg's top left corner and scales with the egg. For a 56 by 72 egg
    // its centre lies about 18.7 right and 20.6 down, and it measures about 12.3 by 17.3.
    Kit::AddImage(Kit::Place(egg.Object(), "IMG_Shine", {0, 1}, {0, 1}, {0.5f, 0.5f},
                             {size.x / 3, -size.y / 3.5f}, {size.x * 0.22f, size.y * 0.24f}),
                  "UI/Circle", Color(1, 1, 1, 0.7f), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    return egg;
}

std::shared_ptr<Engine::AnimationClip> ScaleClip(const char* name, float from, float to) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    // Both axes get the same curve, so the picture keeps its proportions while it scales.
    for (const char* axis : {"x", "y"}) {
        clip->SetCurve("", std::string("localScale.") + axis,
                       Engine::AnimationCurve::EaseInOut(0, from, 0.25f, to));
    }
    return clip;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildNotificationBadge() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("EggsNotification");
    Engine::SceneObject& root = made->Root();
    root.TransformAs<RectTransform>().SetSizeDelta({110, 110});
    auto& view = root.AddComponent<EggsNotificationView>();
    // The view sits on the root and the visible badge on this child, so hiding the badge leaves
    // the view's own object active.
    RectTransform& badge = CollectionsViewKit::Stretched(root, "GRP_Badge");
    Engine::Image& face = Kit::AddImage(badge, "UI/Circle", Kit::Palette::Purple, Engine::ImageType::Simple);
    GoldEgg(badge.Object(), {56, 72});
    // Anchored to the badge's top right corner with its centre 14 units in and 14 down. At 44
    // units wide its radius is 22, so the disc sticks out 8 units past both edges.
    RectTransform& mark =
        Kit::Place(badge.Object(), "IMG_Mark", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-14, -14}, {44, 44});
    Kit::AddImage(mark, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple).SetRaycastTarget(false);
    Kit::AddLabel(mark, "!", 32, Color::White()).SetWordWrapping(false);
    auto& button = badge.Object().AddComponent<Engine::Button>();
    // The face covers the whole badge, and the pictures over it have their raycasts off, so it is
    // the picture that takes the tap.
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
    // The lobby's icon column stacks its containers at their heights: the icon keeps its whole height.
    auto& element = root.AddComponent<Engine::LayoutElement>();
    // The minimum and the preferred height repeat the 200 of the size above; change all three
    // together.
    element.SetMinHeight(200);
    element.SetPreferredHeight(200);
    Engine::Image& face = Kit::AddImage(rect, "UI/Panel", Kit::Palette::Panel);
    // The egg's box spans 12 to 142 from the top and the text box 146 to 192, so both fit in the
    // 200 units of height without overlapping.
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

std::shared_ptr<Engine::SceneTemplate> BuildTokenTarget() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("EggsTokenTarget");
    Engine::SceneObject& root = made->Root();
    root.TransformAs<RectTransform>().SetSizeDelta({110, 110});
    auto& view = root.AddComponent<EggsFlyingTokenTargetView>();
    Kit::AddImage(root.TransformAs<RectTransform>(), "UI/Circle", Kit::Palette::Purple,
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // The colours and the name parts are read with the same index, so both arrays must keep the
    // order plain, silver, gold. The view's three lists are filled in that order too.
    const Color colors[] = {Kit::Palette::Cell, Silver, Kit::Palette::Gold};
    const char* rarities[] = {"Plain", "Silver", "Gold"};
    for (int index = 0; index < 3; ++index) {
        // Index 1, for example, yields IMG_EggSilver, IMG_WildEggSilver and
        // IMG_PrehatchedEggSilver, all three in the silver colour.
        RectTransform& egg = GoldEgg(root, {56, 72}, colors[index], std::string("IMG_Egg") + rarities[index]);
        RectTransform& wild =
            GoldEgg(root, {56, 72}, colors[index], std::string("IMG_WildEgg") + rarities[index]);
        Kit::AddImage(Kit::Centred(wild.Object(), "IMG_Spot", {22, 22}), "UI/Circle", Kit::Palette::Pink,
                      Engine::ImageType::Simple)
            .SetRaycastTarget(false);
        RectTransform& prehatched =
            GoldEgg(root, {56, 72}, colors[index], std::string("IMG_PrehatchedEgg") + rarities[index]);
        Kit::AddImage(Kit::Centred(prehatched.Object(), "IMG_Crack", {50, 8}), "UI/Panel", Kit::Palette::Ink)
            .SetRaycastTarget(false);
        // The nine pictures lie on top of each other in the centre, so they start hidden and can
        // be shown one at a time.
        for (RectTransform* picture : {&egg, &wild, &prehatched}) {
            picture->Object().SetActive(false);
        }
        view._eggs.emplace_back(&egg.Object());
        view._wildEggs.emplace_back(&wild.Object());
        view._prehatchedEggs.emplace_back(&prehatched.Object());
    }
    auto& animation = root.AddComponent<Engine::Animation>();
    animation.SetPlayAutomatically(false);
    // The clip names must stay equal to the strings stored in the view below.
    animation.AddClip(ScaleClip("EggsTargetShow", 0, 1));
    animation.AddClip(ScaleClip("EggsTargetHide", 1, 0));
    view._animation = &animation;
    view._showAnimClip = "EggsTargetShow";
    view._hideAnimClip = "EggsTargetHide";
    view._target = &root.Transform();
    // The root is hidden as well as its pictures, so showing an egg takes both the root and one
    // picture being active.
    root.SetActive(false);
    return made;
}

}  // namespace Tovak::Application::Views::EggBadgeTemplates
