/*
 * Builds the objects of the player's level display and wires them to one PlayerLevelView. Later
 * siblings draw over earlier ones, so creation order matters: the avatar, then the level's disc
 * over its corner, and inside the bar the fill, the figures and last the loader that covers them.
 */
#include "lobby/views/hud/PlayerLevelTemplate.h"

#include "framework/avatars/ProfileAvatarView.h"
#include "lobby/contracts/views/PlayerLevelView.h"
#include "lobby/views/hud/HudClips.h"
#include "lobby/views/kit/LobbyKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Slider.h"

namespace Tovak::Application::Views {

namespace {

using namespace LobbyKit;
using Engine::Color;
using Kit::Palette::Gold;
using Kit::Palette::Ink;

Framework::ProfileAvatarView& AddAvatar(Engine::SceneObject& parent, Color background) {
    Engine::RectTransform& rect = PlaceFromTopLeft(parent, "GRP_Avatar", {0, 0}, {110, 110});
    Kit::AddImage(rect, "UI/Circle", Kit::Palette::Soft, Engine::ImageType::Simple);
    // The player's picture shows round in the bar's gold rim whatever its shape; the frame the player chose
    // goes over it, and none leaves the rim alone.
    Engine::Image& avatarImage = AddRoundPicture(rect, Gold, background, 8, "IMG_Avatar", EmptyHostSprite());
    Engine::RectTransform& frame = Kit::Centred(rect.Object(), "IMG_Frame", {110, 110});
    Engine::Image& frameImage = Kit::AddImage(frame, "UI/Ring", Gold, Engine::ImageType::Simple);
    frameImage.SetRaycastTarget(false);
    auto& avatar = rect.Object().AddComponent<Framework::ProfileAvatarView>();
    avatar._avatarImage = &avatarImage;
    avatar._frameImage = &frameImage;
    return avatar;
}

}  // namespace

PlayerLevelView& BuildPlayerLevelView(Engine::SceneObject& object, Color background) {
    Framework::ProfileAvatarView& avatar = AddAvatar(object, background);

    // Spans 60 to 114 across and 66 to 120 down, so it overhangs the 110-wide avatar and ends at
    // the foot of a 120-high object.
    Engine::RectTransform& star = PlaceFromTopLeft(object, "GRP_Level", {60, 66}, {54, 54});
    Kit::AddImage(star, "UI/Circle", Gold, Engine::ImageType::Simple);
    Engine::Label& level = Kit::AddLabel(Kit::Centred(star.Object(), "TMP_Level", {54, 54}), "1", 28, Ink);

    // Ends at 118 + 138 = 256; with the view at 16 in the top bar that is 272, where the coins'
    // icon begins (276 - 4), so a wider bar would run into it.
    Engine::RectTransform& bar = PlaceFromTopLeft(object, "GRP_Bar", {118, 54}, {138, 36});
    AddPill(bar, Color(0, 0, 0, 0.35f));
    Engine::RectTransform& fillArea = Stretch(bar.Object(), "GRP_FillArea");
    Engine::RectTransform& fill = Stretch(fillArea.Object(), "IMG_Fill");
    // The slider moves the fill's anchors, so any extra size here would show even at zero
    // progress.
    fill.SetSizeDelta({0, 0});
    Engine::Image& fillImage = Kit::AddImage(fill, "UI/Panel", Kit::Palette::Green);
    // About 3.56, which shrinks the sliced corners to suit the bar; the 36 is the bar's height and
    // has to change with it.
    fillImage.SetPixelsPerUnitMultiplier(128.0f / 36);
    fillImage.SetRaycastTarget(false);
    auto& slider = bar.Object().AddComponent<Engine::Slider>();
    slider.SetFillRect(&fill);
    // The bar only displays progress; a drag must not change it.
    slider.SetInteractable(false);
    Engine::Label& onBar =
        Kit::AddLabel(Kit::Centred(bar.Object(), "TMP_LevelOnBar", {138, 36}), "", 18, Color::White());
    onBar.SetWordWrapping(false);
    Engine::RectTransform& loader = Kit::Centred(bar.Object(), "GRP_Loader", {138, 36});
    // Opaque, so the bar and its figures are hidden while the loader is active.
    AddPill(loader, Color(0.1f, 0.05f, 0.2f, 1));
    Kit::AddLabel(Kit::Inset(loader.Object(), "TMP_Loading", 0), "...", 26, Gold);
    Kit::AddLabel(PlaceFromTopLeft(object, "TMP_LevelCaption", {118, 14}, {138, 36}), "LEVEL", 24, Gold);

    object.AddComponent<Engine::Animator>(HudClips::CounterController());
    // The view's parts are set only after it is added, so the object should be inactive during the
    // build, as BuildTopHud's root is.
    auto& view = object.AddComponent<PlayerLevelView>();
    view._avatar = &avatar;
    view._levelText = &level;
    view._progressSlider = &slider;
    view._loader = &loader.Object();
    view._levelOnBarText = &onBar;
    view._target = &star;
    view._animator = object.GetComponent<Engine::Animator>();
    return view;
}

}  // namespace Tovak::Application::Views
