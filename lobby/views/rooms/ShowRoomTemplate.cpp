/*
 * Builds a room card from nothing and hands its pieces to the ShowRoomView it adds. Build lays
 * down the glow, body and button, then the room-type badges, the live and offline faces, the play
 * badge and the lock, and last the scroll animation. Line, HostPicture and Badge are the shared
 * building blocks. Several pieces share the same spot and rely on the view, or on the animation's
 * alpha, to show one at a time. The clip finds its targets by object name, so names here and in
 * ScrollClip must change together.
 */
#include "lobby/views/rooms/ShowRoomTemplate.h"

#include <memory>
#include <string>

#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/ui/ViewKit.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "lobby/views/kit/LobbyKit.h"
#include "lobby/views/rooms/ShowRoomLiveStateView.h"
#include "lobby/views/rooms/ShowRoomOfflineStateView.h"
#include "lobby/views/rooms/ShowRoomView.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Application::Views::ShowRoomTemplate {
namespace {

namespace Kit = Framework::ViewKit;

Engine::Label& Line(Engine::SceneObject& parent, std::string name, float top, float height, float size,
                    Engine::Color color) {
    // Centred with 30 units free on each side. Wrapping is off so that a long name stays on its
    // line and does not run into the one below.
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), {0, top}, {Width - 60, height});
    Engine::Label& label = Kit::AddLabel(rect, "", size, color);
    label.SetWordWrapping(false);
    return label;
}

// The host's round picture with a rim, `top` units below the card's top.
Engine::Image& HostPicture(Engine::SceneObject& parent, float top, Engine::Color rim) {
    // The picture starts as the empty host sprite and keeps it until a face's SetHost replaces it.
    Engine::RectTransform& ring = Kit::PlaceFromTop(parent, "IMG_HostRim", {0, top}, {400, 400});
    Engine::Image& image =
        LobbyKit::AddRoundPicture(ring, rim, LobbyKit::CardBody, 14, "IMG_Host", LobbyKit::EmptyHostSprite());
    // A host picture that is not square keeps its proportions instead of being stretched.
    image.SetPreserveAspect(true);
    return image;
}

// A rounded badge centred `x` across and `top` units below the card's top, with its label.
Engine::SceneObject& Badge(Engine::SceneObject& parent, std::string name, float x, float top, float width,
                           Engine::Color color, Engine::Label** label, float size) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), {x, top}, {width, 80});
    // The badge lets the pointer through, so a press on it still counts for the card's button.
    Kit::AddImage(rect, "UI/Button", color).SetRaycastTarget(false);
    // The label starts empty and is handed back through the pointer argument; the caller sets its
    // text or passes it to the view.
    Engine::RectTransform& text = Kit::Inset(rect.Object(), "TMP_Text", 20);
    *label = &Kit::AddLabel(text, "", size, Engine::Color::White());
    (*label)->SetWordWrapping(false);
    return rect.Object();
}

void LiveFace(Engine::SceneObject& card, ShowRoomView& view) {
    Engine::RectTransform& face = LobbyKit::Stretch(card, "Live");
    auto& live = face.Object().AddComponent<ShowRoomLiveStateView>();
    live._hostImage = &HostPicture(face.Object(), 120, LobbyKit::LiveRed);
    Engine::Label* badge = nullptr;
    Badge(face.Object(), "IMG_LiveBadge", 170, 28, 170, LobbyKit::LiveRed, &badge, 38);
    badge->SetText("LIVE");

    // The selected and unselected texts lie at the same heights, one over the other. Each group
    // has its own canvas group so that the scroll clip can fade one out while the other fades in.
    Engine::RectTransform& selected = LobbyKit::Stretch(face.Object(), "Selected");
    selected.Object().AddComponent<Engine::CanvasGroup>();
    live._selectedRoomNameText =
        &Line(selected.Object(), "TMP_RoomName", 560, 80, 60, Engine::Color::White());
    live._selectedHostNameText = &Line(selected.Object(), "TMP_HostName", 636, 64, 44, Kit::Palette::Gold);
    Engine::RectTransform& unselected = LobbyKit::Stretch(face.Object(), "Unselected");
    unselected.Object().AddComponent<Engine::CanvasGroup>();
    live._unselectedRoomNameText =
        &Line(unselected.Object(), "TMP_RoomName", 560, 80, 56, Kit::Palette::Soft);
    live._unselectedHostNameText =
        &Line(unselected.Object(), "TMP_HostName", 636, 64, 44, Kit::Palette::Soft);
    view.liveState = &live;
}

void OfflineFace(Engine::SceneObject& card, ShowRoomView& view) {
    Engine::RectTransform& face = LobbyKit::Stretch(card, "Offline");
    auto& offline = face.Object().AddComponent<ShowRoomOfflineStateView>();
    offline._hostImage = &HostPicture(face.Object(), 120, Kit::Palette::Soft);
    // Only held here; the offline view puts it on the picture when the room is locked and takes it
    // off on unlocking.
    offline._grayscaleMaterial = std::make_shared<Engine::Material>("UI/Grayscale");
    // One set of texts serves the card both in the centre and at the side; the scroll clip has no
    // curve for this face.
    offline._roomNameText = &Line(face.Object(), "TMP_RoomName", 560, 80, 58, Engine::Color::White());
    offline._hostNameText = &Line(face.Object(), "TMP_HostName", 632, 60, 40, Kit::Palette::Soft);
    Engine::Label* timer = nullptr;
    // Wide enough for the unlock message as well as the count-down, as both use this label. It
    // sits at the same height as the play badge made in Build, so the two would overlap if shown
    // together.
    offline._timerGroup = &Badge(face.Object(), "GRP_Timer", 0, 716, 540, LobbyKit::Night, &timer, 38);
    offline._timerText = timer;
    timer->SetColor(Kit::Palette::Gold);
    view.offlineState = &offline;
}

// The clip is one unit long and is driven by t from the picker's OnScroll: 0 at the side, 1 in the
// centre. The glow grows evenly, while the texts swap only between 0.6 and 1. With the carousel's
// distance of 560, 0.6 is reached 224 units from the centre, since (560 - 224) / 560 = 0.6.
std::shared_ptr<Engine::AnimationClip> ScrollClip() {
    auto clip = std::make_shared<Engine::AnimationClip>(ShowRoomView::ScrollStateName);
    clip->SetLength(1);
    clip->SetCurve("IMG_Glow", "alpha", Engine::AnimationCurve::Linear(0, 0, 1, 1));
    clip->SetCurve("Live/Selected", "alpha", Engine::AnimationCurve::EaseInOut(0.6f, 0, 1, 1));
    clip->SetCurve("Live/Unselected", "alpha", Engine::AnimationCurve::EaseInOut(0.6f, 1, 1, 0));
    return clip;
}

}  // namespace

// The card must already have a RectTransform. Components and children are added without a check
// for earlier ones, so call this once for a card.
ShowRoomView& Build(Engine::SceneObject& card) {
    auto& rect = card.TransformAs<Engine::RectTransform>();
    rect.SetSizeDelta({Width, Height});
    auto& view = card.AddComponent<ShowRoomView>();
    view._rectTransform = &rect;
    view._hostEmptySprite = LobbyKit::EmptyHostSprite();

    // 28 units larger than the body in both directions, which leaves a gold rim of 14 on each
    // side.
    Engine::RectTransform& glow = Kit::Centred(card, "IMG_Glow", {Width + 28, Height + 28});
    Kit::AddImage(glow, "UI/Panel", Kit::Palette::Gold).SetRaycastTarget(false);
    glow.Object().AddComponent<Engine::CanvasGroup>();
    Engine::RectTransform& body = Kit::Centred(card, "IMG_Body", {Width, Height});
    Engine::Image& background = Kit::AddImage(body, "UI/Panel", LobbyKit::CardBody);
    auto& button = card.AddComponent<Engine::Button>();
    // The body is the button's graphic, which is why the decorations over it have their raycast
    // target turned off.
    button.SetTargetGraphic(&background);
    // The lock and the play gate show in the card's badges, not in a greyed body.
    button.SetTransition(Engine::SelectableTransition::None);
    view._button = &button;

    Engine::Label* kind = nullptr;
    view._bingoRoomState = &Badge(card, "GRP_Bingo", -150, 28, 240, Kit::Palette::Teal, &kind, 36);
    kind->SetText("BINGO");
    // Shares its left edge with the bingo badge: -150 - 120 and -130 - 140 both give -270. The
    // call also points kind at the new label, so the bingo text has to be set before it.
    Engine::SceneObject& slots = Badge(card, "GRP_Slot", -130, 28, 280, Kit::Palette::Pink, &kind, 36);
    // The balance is the player's slot bucks: their coin before the amount, as in the top bar.
    Engine::RectTransform& coin =
        Kit::Place(slots, "IMG_Coin", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {12, 0}, {60, 60});
    Kit::AddImage(coin, "Icons/Coin", Kit::Palette::Teal, Engine::ImageType::Simple).SetRaycastTarget(false);
    // Moves the amount clear of the coin: the coin starts at 12 and is 60 wide, so it ends at 72,
    // and 84 leaves a gap of 12. The bottom inset stays at Badge's 20.
    kind->Object().TransformAs<Engine::RectTransform>().SetOffsetMin({84, 20});
    view._slotRoomState = &slots;
    view._slotRoomCurrencyText = kind;
    // An empty object with neither image nor label; it gives the view something to refer to.
    Engine::RectTransform& jackpot = Kit::PlaceFromTop(card, "GRP_Jackpot", {0, 0}, {10, 10});
    view._slotRoomJackpot = &jackpot.Object();

    LiveFace(card, view);
    OfflineFace(card, view);

    Engine::Label* play = nullptr;
    view._playGroup = &Badge(card, "GRP_Play", 0, 716, 340, Kit::Palette::Green, &play, 44);
    play->SetText("PLAY NOW");

    // The lock dims the whole card and tags it in the live badge's corner.
    Engine::RectTransform& locked = Kit::Centred(card, "GRP_Locked", {Width, Height});
    // The dimming panel lets the pointer through, so a locked card can still be pressed.
    Kit::AddImage(locked, "UI/Panel", Engine::Color(0.06f, 0.02f, 0.14f, 0.45f)).SetRaycastTarget(false);
    Engine::Label* lockText = nullptr;
    Badge(locked.Object(), "IMG_LockBadge", 170, 28, 200, LobbyKit::LockGrey, &lockText, 34);
    lockText->SetText("LOCKED");
    view._lockedFrame = &locked.Object();
    // A new card starts without the lock until the view shows it.
    locked.Object().SetActive(false);

    auto& animation = card.AddComponent<Engine::Animation>();
    // The clip must not run on its own, because its time is set from the card's place in the
    // carousel. It sits on the card itself, as its paths start from the card's children.
    animation.SetPlayAutomatically(false);
    animation.AddClip(ScrollClip());
    view._scrollAnimation = &animation;
    return view;
}

}  // namespace Tovak::Application::Views::ShowRoomTemplate
