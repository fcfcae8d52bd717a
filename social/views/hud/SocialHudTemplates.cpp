/*
 * Builds the two social icons of the top bar in code. Each builder places a root object, adds a
 * graphic and a button to it, then adds the view and fills in the references the view works with.
 * Parts that depend on data are created switched off, and the view turns them on later. Decorative
 * images ignore raycasts, so taps land on the root's graphic.
 */
#include "social/views/hud/SocialHudTemplates.h"

#include <memory>

#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "social/views/hud/FriendInviteView.h"
#include "social/views/hud/FriendsIconView.h"

namespace Tovak::Application::SocialHudTemplates {

namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;

// Two smiles side by side on a disc of the colour.
Engine::SceneObject& AddFace(Engine::RectTransform& icon, const char* name, Color disc) {
    // The left smile spans x from -38 to 6 and the right one from -2 to 38, so they overlap by 8
    // units around the middle. The face's object is returned so that the caller can switch the
    // whole face on or off.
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

// A short wobble for a tap the guided round does not allow.
Engine::Animation& HudLockedShake(Engine::SceneObject& object) {
    using Engine::Keyframe;
    auto shake = std::make_shared<Engine::AnimationClip>("Locked");
    // The angle swings to 12 degrees at 0.08 s, to -12 at 0.16 s and to 8 at 0.24 s, and is back
    // at 0 by 0.32 s. Starting and ending at 0 leaves the icon upright after each play.
    shake->SetCurve("", "localEulerAngles.z",
                    Engine::AnimationCurve({Keyframe(0, 0), Keyframe(0.08f, 12), Keyframe(0.16f, -12),
                                            Keyframe(0.24f, 8), Keyframe(0.32f, 0)}));
    auto& animation = object.AddComponent<Engine::Animation>();
    animation.AddClip(shake);
    animation.SetClip(shake);
    // Off, so the wobble waits for the view's Play call on a locked tap instead of running when
    // the icon appears.
    animation.SetPlayAutomatically(false);
    return animation;
}

}  // namespace

FriendsIconView& BuildFriendsIcon(Engine::SceneObject& parent) {
    Engine::RectTransform& icon = Kit::PlaceFromTop(parent, "BTN_FriendsIcon", {0, 0}, {IconSize, IconSize});
    // A fully transparent image on the root serves as the button's graphic. It stays in place
    // while the view swaps the two faces, so the tap area is the same whichever one is showing.
    Engine::Image& hit = icon.Object().AddComponent<Engine::Image>();
    hit.SetColor(Color(0, 0, 0, 0));
    auto& button = icon.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&hit);
    auto& view = icon.Object().AddComponent<FriendsIconView>();
    view._iconButton = &button;
    view._needToHideInHierarchy = true;
    view._generalIcon = &AddFace(icon, "IMG_General", Kit::Palette::Purple);
    Engine::SceneObject& unseen = AddFace(icon, "IMG_NotSeenProgress", Kit::Palette::Gold);
    // The unseen face, the badge and the mark all start off, which matches a count of 0 with
    // nothing new. That look remains until a Refresh with both the service and the view model
    // present.
    unseen.SetActive(false);
    view._notSeenProgressIcon = &unseen;

    // Centred 10 units in from the corner on both axes and 48 wide, so the badge reaches 14 units
    // past the icon's edge. The mark below, at 12 in and 36 wide, reaches 6 past it. They can
    // share the corner because the view shows the mark only when the unseen count is below 1.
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

Views::FriendInviteView& BuildFriendInviteIcon(Engine::SceneObject& parent, float top) {
    Engine::RectTransform& icon =
        Kit::PlaceFromTop(parent, "BTN_FriendInvite", {0, top}, {IconSize, IconSize});
    // This icon has a single look, so the visible disc doubles as the button's graphic and no
    // transparent image is needed.
    Engine::Image& disc = Kit::AddImage(icon, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(icon.Object(), "IMG_Heart", {60, 60}), "Icons/Heart", Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& button = icon.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&disc);
    auto& view = icon.Object().AddComponent<Views::FriendInviteView>();
    view._iconButton = &button;
    view._needToHideInHierarchy = true;
    // The animation sits on the icon's root, so the disc and the heart turn together.
    view._postFtueLockedAnimation = &HudLockedShake(icon.Object());
    return view;
}

}  // namespace Tovak::Application::SocialHudTemplates
