#include "lobby/views/LobbyScreen.h"

#include <string>
#include <utility>

#include "app/contracts/IRewardedVideoService.h"
#include "collections/contracts/views/CollectionsViewAddresses.h"
#include "economy/contracts/DailyBonusAddresses.h"
#include "economy/contracts/popups/RewardView.h"
#include "framework/assets/AddressableViews.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/IconScrollSettle.h"
#include "framework/ui/ViewKit.h"
#include "liveops/contracts/views/EventIconAddresses.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "lobby/contracts/views/RewardedVideoView.h"
#include "lobby/views/LobbyToastView.h"
#include "lobby/views/autodaub/AutoDaubTemplate.h"
#include "lobby/views/banners/BannerStripTemplate.h"
#include "lobby/views/banners/LobbyBannerPicker.h"
#include "lobby/views/bottom/BottomBarTemplate.h"
#include "lobby/views/bottom/LobbyBottomView.h"
#include "lobby/views/hud/HudClips.h"
#include "lobby/views/hud/TopHudTemplate.h"
#include "lobby/views/kit/LobbyKit.h"
#include "lobby/views/popups/LobbyViewTemplates.h"
#include "lobby/views/popups/PopUpInputGate.h"
#include "lobby/views/popups/TutorialPopUpViews.h"
#include "lobby/views/rooms/LobbyRoomPicker.h"
#include "lobby/views/rooms/RoomCarouselTemplate.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "partners/contracts/PartnersButtonAddress.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "room/contracts/LeagueAddresses.h"

namespace Tovak::Application::Views::LobbyScreen {
namespace {

namespace Kit = Framework::ViewKit;

// The lobby starts under the top bar, which the overlay scene draws over it.
constexpr float BannersTop = TopHudHeight + 20;
constexpr float RoomsTop = BannersTop + BannerStripTemplate::Height + 20;
// The auto-daub badge stands left of the banners' page dots, between the banners and the centred card.
constexpr float AutoDaubTop = BannersTop + BannerStripTemplate::BannerHeight + 6;
// The icon column's top, and the room for its live-ops icons under the league icon, down to just above the
// badges over the bottom bar's buttons.
constexpr float IconsTop = TopHudHeight + 10;
constexpr float EventIconsTop = 640;
// The live-ops icons' markers for more icons above and below: tabs at the column's right edge, the one above
// standing on the frame's top (right of the league icon over it), the one below in the backing's foot under
// the frame's, clear of the icons both.
constexpr float MarkerWidth = 30;
constexpr float MarkerHeight = 24;
constexpr float MarkerInset = 2;
// The backing's foot: a band of the backing under the frame's foot, wherever the frame is cut, that holds
// the marker below between gaps, so that the marker stands on the column rather than on the carousel behind
// it and the last icon's pills keep clear of the backing's edge. The frame's place ends the foot's height
// above the badges over the bottom bar.
constexpr float FootGap = 6;
constexpr float FootHeight = FootGap + MarkerHeight + FootGap;
constexpr float EventIconsHeight =
    1920 - BottomBarTemplate::Height - BottomBarTemplate::BadgeRise - FootHeight - IconsTop - EventIconsTop;

// The icon column's backing: from the column's top to its live-ops icons' foot, its left edge a little left
// of the column's, so that the pills as wide as the column (the daily bonus's count-down and COLLECT!) stand
// inside it, and still clear of the centred card's right edge (6 left of the column's).
constexpr float BackingMargin = 4;
// The daily bonus's button is as wide as the column, its pills (the count-down, COLLECT!) too: shown a little
// smaller, they stand clear of the backing's rounded edges on both sides.
constexpr float DailyBonusScale = 0.9f;
constexpr float BackingHeight = EventIconsTop + EventIconsHeight;

// Lays its children out top-down at their preferred heights, each as wide as itself: an empty slot takes no
// room, so the icons below it move up.
void FitChildren(Engine::SceneObject& object, float spacing) {
    auto& layout = object.AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(spacing);
    layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(true);
    layout.SetChildForceExpandHeight(false);
}

// A marker for more icons past an edge of the live-ops frame: a tab at the column's right edge with the arrow
// that way, taking no taps, on the column's backing (outside the frame, whose mask would cut it). The one
// above stands with its foot on the frame's top, the one below in the backing's foot, under the frame's.
Engine::SceneObject& ScrollMarker(Engine::RectTransform& backing, const char* name, bool above,
                                  const char* arrow) {
    const float edge = above ? 1.0f : 0.0f;
    Engine::RectTransform& tab =
        Kit::Place(backing.Object(), name, {1, edge}, {1, edge}, {1, edge},
                   {-MarkerInset - BackingMargin / 2, above ? MarkerHeight - EventIconsTop : FootGap},
                   {MarkerWidth, MarkerHeight});
    Kit::AddImage(tab, "UI/Pill", LobbyKit::Night).SetRaycastTarget(false);
    Kit::AddLabel(Kit::Inset(tab.Object(), "TMP_Arrow", 0), arrow, 20, Kit::Palette::Gold)
        .SetRaycastTarget(false);
    tab.Object().SetActive(false);
    return tab.Object();
}

// The egg icon under the league icon while an egg is ready, the partners event's button, the golden ball
// drop's, the pull-tab party's, then the running events' icons, the CRM's offers, the chain offers and the
// bingo hall's icon, each container loaded by address from its feature's views into its own slot of one
// stack.
void LiveOpsIcons(Engine::SceneObject& column, Engine::RectTransform& place, Engine::RectTransform& backing) {
    Engine::RectTransform& frame = Kit::PlaceFromTop(column, "Icon_Events", {0, EventIconsTop},
                                                     {LobbyKit::IconColumnWidth, EventIconsHeight});
    // Each container keeps its whole height; icons that no longer fit above the bottom bar scroll into view.
    frame.Object().AddComponent<Engine::RectMask2D>();
    Engine::RectTransform& stack =
        Kit::PlaceFromTop(frame.Object(), "Content", {0, 0}, {LobbyKit::IconColumnWidth, EventIconsHeight});
    FitChildren(stack.Object(), 12);
    stack.Object().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = frame.Object().AddComponent<Engine::ScrollRect>();
    scroll.SetContent(&stack);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    // Let go, the column comes to rest with an icon whole at the frame's top, under the league icon, and the
    // frame ends at the foot of the last icon whole in its place: none shows cut at either edge. The backing
    // ends with the frame, so no empty band of it stands under the last icon.
    auto& settle = frame.Object().AddComponent<Framework::IconScrollSettle>();
    settle._scroll = &scroll;
    settle._place = EventIconsHeight;
    settle._backing = &place;
    // Markers for more icons above and below: a small tab with an arrow on the frame's top and in the
    // backing's foot under the frame's (which follows the frame's cut), shown while more icons lie past that
    // edge.
    settle._upperObjects.emplace_back(&ScrollMarker(backing, "IMG_MoreAbove", true, "\u25B2"));
    settle._bottomObjects.emplace_back(&ScrollMarker(backing, "IMG_MoreBelow", false, "\u25BC"));
    // Beside the centred card the column stands over the peeking edge of its right neighbour, hidden under
    // the column's backing; the icons take the taps there.
    Engine::LayoutIntent::Declare(frame.Object(), Engine::LayoutIntent::LiesOver,
                                  "the live-ops icons lie over the carousel's peeking neighbour");
    for (const auto& [name, address] :
         {std::pair{"Slot_Eggs", CollectionsViewAddresses::EggsLobbyIcon},
          std::pair{"Slot_Partners", PartnersButtonAddress.data()},
          std::pair{"Slot_GoldenBall", EventIconAddresses::LobbyGoldenBallButtonHolder},
          std::pair{"Slot_PullTab", EventIconAddresses::LobbyPullTabButtonHolder},
          std::pair{"Slot_Events", EventIconAddresses::LobbyEventIconHolder},
          std::pair{"Slot_CrmOffers", EventIconAddresses::LobbyCrmOffers},
          std::pair{"Slot_ChainOffers", EventIconAddresses::LobbyChainOffers},
          std::pair{"Slot_BingoHall", EventIconAddresses::LobbyBingoHallIcon}}) {
        auto& slot = stack.Object().CreateChild<Engine::RectTransform>(name);
        FitChildren(slot.Object(), 0);
        slot.Object().AddComponent<Framework::AddressableObjectView>()._assetReference =
            Engine::AssetReference<Engine::SceneTemplate>(address);
    }
}

// The lobby's HUD icons down the right edge under the top bar, clear of the banners at their left and of the
// cards below: the daily bonus's button and the league icon, loaded by address from their features' views,
// the free-credits icon, hidden until a rewarded video is available, and the running events' icons under the
// league icon, loaded from the live-ops views.
void IconColumn(Engine::SceneObject& canvas) {
    constexpr float centre = LobbyKit::IconColumnLeft + LobbyKit::IconColumnWidth / 2 - 540;
    Engine::RectTransform& column = Kit::PlaceFromTop(canvas, "GRP_Icons", {centre, IconsTop},
                                                      {LobbyKit::IconColumnWidth, EventIconsTop});
    // The column's backing, from under the top bar to its live-ops icons' foot and out to the screen's edge:
    // the carousel's right neighbour peeks in behind the column, and between the icons its panel and texts
    // read as parts of the column. The backing hides them and holds the taps there. Its place ends with the
    // live-ops frame as cut to whole icons; the panel reaches its foot's height further down.
    Engine::RectTransform& place =
        Kit::PlaceFromTop(column.Object(), "GRP_Backing", {-BackingMargin / 2, 0},
                          {LobbyKit::IconColumnWidth + BackingMargin, BackingHeight});
    Engine::RectTransform& backing =
        Kit::Place(place.Object(), "IMG_Backing", {0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, FootHeight});
    Kit::AddImage(backing, "UI/Panel", LobbyKit::Bar);
    Engine::LayoutIntent::Declare(
        backing.Object(), Engine::LayoutIntent::LiesOver,
        "the column's backing hides the carousel's right neighbour behind the icons");
    Engine::RectTransform& daily =
        Kit::PlaceFromTop(column.Object(), "Icon_DailyBonus", {0, 0}, {LobbyKit::IconColumnWidth, 250});
    daily.SetLocalScale({DailyBonusScale, DailyBonusScale, 1});
    daily.Object().AddComponent<Framework::AddressableObjectView>()._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(DailyBonusButtonAddress);
    Engine::RectTransform& icon =
        Kit::PlaceFromTop(column.Object(), "Icon_RewardedVideo", {0, 260}, {140, 170});
    Engine::RectTransform& disc = Kit::PlaceFromTop(icon.Object(), "IMG_Disc", {0, 0}, {130, 130});
    Engine::Image& hit = Kit::AddImage(disc, "UI/Circle", Kit::Palette::Green, Engine::ImageType::Simple);
    Engine::RectTransform& glyph = Kit::Centred(disc.Object(), "Glyph", {70, 70});
    Kit::AddImage(glyph, "Icons/Play", Engine::Color::White(), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    Engine::RectTransform& caption = Kit::PlaceFromTop(icon.Object(), "TMP_Caption", {0, 130}, {150, 40});
    Kit::AddLabel(caption, "FREE", 32, Kit::Palette::Gold);
    auto& button = disc.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&hit);
    // Shrunk to nothing until its first state says a video is available: it must not show for the
    // second and a half before its delayed start and then vanish.
    icon.SetLocalScale({0, 0, 1});
    auto& view = icon.Object().AddComponent<RewardedVideoView>();
    view._animator = &icon.Object().AddComponent<Engine::Animator>(HudClips::IconStateController());
    view._iconButton = &button;
    view._delayedStart = true;
    view._needToHideInHierarchy = true;
    view._placementEventData = "Lobby";
    // The league icon, loaded by address from the league views.
    Engine::RectTransform& league =
        Kit::PlaceFromTop(column.Object(), "Icon_Leaderboard", {0, 440}, {140, 190});
    league.Object().AddComponent<Framework::AddressableObjectView>()._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(LeaderboardIconAddress);
    LiveOpsIcons(column.Object(), place, backing);
}

// The auto-daub badge at the left edge, under the banners and left of their page dots, scaled to end above
// the centred card.
void AutoDaub(Engine::SceneObject& canvas) {
    constexpr float scale = 0.56f;
    constexpr float left = 14;
    constexpr float x = left + AutoDaubBadgeWidth * scale / 2 - 540;
    Engine::RectTransform& badge = Kit::PlaceFromTop(canvas, "GRP_AutoDaub", {x, AutoDaubTop},
                                                     {AutoDaubBadgeWidth, AutoDaubBadgeHeight});
    badge.SetLocalScale({scale, scale, 1});
    BuildAutoDaubBadge(badge.Object());
}

void Toast(Engine::SceneObject& canvas) {
    auto& holder = LobbyKit::Stretch(canvas, "GRP_Toast");
    auto& view = holder.Object().AddComponent<LobbyToastView>();
    Engine::RectTransform& toast = Kit::PlaceFromTop(holder.Object(), "IMG_Toast", {0, 1520}, {940, 120});
    Kit::AddImage(toast, "UI/Panel", Engine::Color(0.05f, 0.02f, 0.12f, 0.9f)).SetRaycastTarget(false);
    Engine::RectTransform& text = Kit::Inset(toast.Object(), "TMP_Toast", 30);
    view._text = &Kit::AddLabel(text, "", 42, Engine::Color::White());
    view._toast = &toast.Object();
}

Engine::SceneObject* Find(Engine::Scene& scene, std::string_view path) {
    Engine::SceneObject* canvas = scene.FindRoot(CanvasName);
    return canvas != nullptr ? canvas->Find(path) : nullptr;
}

template <class T>
T* FindOn(Engine::Scene& scene, std::string_view path) {
    Engine::SceneObject* object = Find(scene, path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void Build(Engine::Scene& scene) {
    auto& canvasRect = scene.CreateObject<Engine::RectTransform>(CanvasName);
    Engine::SceneObject& canvas = canvasRect.Object();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();
    LobbyKit::Stretch(canvas, "Backdrop")
        .Object()
        .AddComponent<Engine::Image>()
        .SetColor(Kit::Palette::Background);
    Engine::RectTransform& glow = Kit::PlaceFromTop(canvas, "IMG_Glow", {0, RoomsTop + 120}, {1080, 720});
    Kit::AddImage(glow, "UI/Circle", Engine::Color(0.45f, 0.25f, 0.8f, 0.1f), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    Kit::PlaceFromTop(canvas, "GRP_TopHud", {0, 0}, {1080, TopHudHeight});

    BannerStripTemplate::Build(canvas, BannersTop);
    RoomCarouselTemplate::Build(canvas, RoomsTop);
    IconColumn(canvas);
    AutoDaub(canvas);
    BottomBarTemplate::Build(canvas);
    Toast(canvas);

    Engine::RectTransform& popUps = LobbyKit::Stretch(canvas, "PopUps");
    auto& welcome = popUps.Object().CreateChild<Engine::RectTransform>("TutorialWelcomePopup");
    LobbyViewTemplates::BuildTutorialWelcomePopUp(welcome.Object());
    // Placed closed: its animator's hidden state keeps the scale it starts with, and it lets the lobby under
    // it be touched until it opens.
    welcome.SetLocalScale({0, 0, 0});
    welcome.Object().AddComponent<PopUpInputGate>();
}

LobbyViewFactorySettings ObjectsOf(Engine::Scene& scene) {
    LobbyViewFactorySettings settings;
    const auto transform = [&scene](std::string_view path) -> Engine::Transform* {
        Engine::SceneObject* object = Find(scene, path);
        return object != nullptr ? &object->Transform() : nullptr;
    };
    settings._showRoomViewTemplate = transform("GRP_Rooms/ShowRoom_Template");
    settings._showRoomsContainer = transform("GRP_Rooms/Content");
    settings._bannerItemViewTemplate = transform("GRP_Banners/Banner_Template");
    settings._bannerItemsContainer = transform("GRP_Banners/Content");
    return settings;
}

LobbyRoomPicker* FindRoomPicker(Engine::Scene& scene) {
    return FindOn<LobbyRoomPicker>(scene, "GRP_Rooms");
}

LobbyBannerPicker* FindBannerPicker(Engine::Scene& scene) {
    return FindOn<LobbyBannerPicker>(scene, "GRP_Banners");
}

LobbyBottomView* FindBottomView(Engine::Scene& scene) {
    return FindOn<LobbyBottomView>(scene, "GRP_Bottom");
}

TutorialWelcomePopupView* FindWelcomePopUp(Engine::Scene& scene) {
    return FindOn<TutorialWelcomePopupView>(scene, "PopUps/TutorialWelcomePopup");
}

Engine::SceneObject* FindPopUps(Engine::Scene& scene) {
    return Find(scene, "PopUps");
}

}  // namespace Tovak::Application::Views::LobbyScreen
