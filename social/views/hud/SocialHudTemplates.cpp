#include "social/views/hud/SocialHudTemplates.h"

#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "social/views/hud/FriendsIconView.h"

namespace Tovak::Application::SocialHudTemplates {

namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;

// Two smiles side by side on a disc of the colour.
Engine::SceneObject& AddFace(Engine::RectTransform& icon, const char* name, Color disc) {
    Engine::RectTransform& face = Kit::Centred(icon.Object(), name, {IconSize, IconSize});
    Kit::AddImage(face, "UI/Circle", disc, Engine::ImageType::Simple).SetRaycastTarget(false);
    Kit::AddImage(
        Kit::Place(face.Object(), "IMG_Left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-16, 4}, {44, 44}),
        "Icons/Smile", Color::White(), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    Kit::AddImage(
        Kit::Place(face.Object(), "IMG_Right", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {18, -8}, {40, 40}),
        "Icons/Smile", Kit::Palette::Soft, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    return face.Object();
}

}  // namespace

FriendsIconView& BuildFriendsIcon(Engine::SceneObject& parent) {
    Engine::RectTransform& icon = Kit::PlaceFromTop(parent, "BTN_FriendsIcon", {0, 0}, {IconSize, IconSize});
    Engine::Image& hit = icon.Object().AddComponent<Engine::Image>();
    hit.SetColor(Color(0, 0, 0, 0));
    auto& button = icon.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&hit);
    auto& view = icon.Object().AddComponent<FriendsIconView>();
    view._iconButton = &button;
    view._needToHideInHierarchy = true;
    view._generalIcon = &AddFace(icon, "IMG_General", Kit::Palette::Purple);
    Engine::SceneObject& unseen = AddFace(icon, "IMG_NotSeenProgress", Kit::Palette::Gold);
    unseen.SetActive(false);
    view._notSeenProgressIcon = &unseen;

    Engine::RectTransform& badge =
        Kit::Place(icon.Object(), "IMG_Badge", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {48, 48});
    Kit::AddImage(badge, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple).SetRaycastTarget(false);
    Engine::Label& count = Kit::AddLabel(badge, "0", 28, Color::White());
    count.SetWordWrapping(false);
    badge.Object().SetActive(false);
    view._badge = &badge.Object();
    view._badgeCount = &count;

    Engine::RectTransform& mark =
        Kit::Place(icon.Object(), "IMG_NewFriends", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-12, -12}, {36, 36});
    Kit::AddImage(mark, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple).SetRaycastTarget(false);
    Kit::AddLabel(mark, "!", 26, Color::White()).SetWordWrapping(false);
    mark.Object().SetActive(false);
    view._newFriendsNotification = &mark.Object();
    return view;
}

}  // namespace Tovak::Application::SocialHudTemplates
