/*
 * Builds the host's HUD in code: a strip with play/stop, three switches and the state badges, and
 * above it a banner for notices. AddToScene makes the canvas and a place on it, then Build adds
 * the HUD view and fills its fields with the parts as they are made. Which badge, face or colour
 * is shown later is up to the view; the template just sets the start. Sizes and offsets are the
 * canvas's units.
 */
#include "host/views/mode/HostModeHudTemplate.h"

#include <string>

#include "framework/ui/ViewKit.h"
#include "host/views/mode/HostModeHudView.h"
#include "host/views/mode/HostModeNotificationView.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::BingoClient {
namespace {

namespace Kit = Framework::ViewKit;

// Over the round screen and the room's parts, under the overlay's top bar (40).
constexpr int HostModeSortingOrder = 38;

// An alpha of 230 out of 255 is about 90 per cent, so a little of the scene shows through the
// strip.
constexpr Engine::Color Bar = Engine::Color::FromBytes(20, 12, 40, 230);
constexpr Engine::Color LiveRed = Engine::Color::FromBytes(214, 40, 40);
constexpr Engine::Color Offline = Engine::Color::FromBytes(96, 90, 120);

// A rect of the strip, its centre `x` from the strip's left edge, vertically centred.
Engine::RectTransform& AtLeft(Engine::SceneObject& strip, std::string name, float x, Engine::Vector2 size) {
    // Both anchors sit at the middle of the strip's left edge and the pivot is the rect's centre.
    // The play button at x 95 with a width of 130 therefore runs from 30 to 160, and a switch of
    // 110 at 235 from 180 to 290.
    return Kit::Place(strip, std::move(name), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {x, 0}, size);
}

// A round switch with its white face (an icon, or a short text when there is none); the face is the
// image the HUD colours.
Engine::Button& Switch(Engine::SceneObject& strip, std::string name, float x, const char* icon,
                       const char* text, Engine::Image*& face) {
    Engine::RectTransform& rect = AtLeft(strip, std::move(name), x, {110, 110});
    Engine::Image& back = Kit::AddImage(rect, "UI/Circle", Kit::Palette::Panel, Engine::ImageType::Simple);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    // The button works on the backing circle, which leaves the face free for the colour the HUD
    // gives it.
    button.SetTargetGraphic(&back);
    Engine::RectTransform& faceRect = Kit::Centred(rect.Object(), "IMG_Face", {64, 64});
    // Exactly one of icon and text is used: with an icon the text is ignored and may be null,
    // without one the text has to be given.
    if (icon != nullptr) {
        face = &Kit::AddImage(faceRect, icon, Engine::Color::White(), Engine::ImageType::Simple);
    } else {
        // A ring in the face's colour around the text.
        face = &Kit::AddImage(faceRect, "UI/Ring", Engine::Color::White(), Engine::ImageType::Simple);
        Engine::RectTransform& label = Kit::Centred(faceRect.Object(), "TMP_Face", {64, 40});
        // The label is not handed out; face refers to the ring, so recolouring the face leaves the
        // text white.
        Kit::AddLabel(label, text, 26, Engine::Color::White());
    }
    return button;
}

// A pill badge at the strip's right, its right edge `right` from the strip's right edge.
Engine::RectTransform& Badge(Engine::SceneObject& strip, std::string name, float right, float width,
                             Engine::Color color) {
    // Anchors and pivot lie on the right edge, so the offset is negated to move the badge inwards.
    // The live badge, 30 from the edge and 220 wide, covers 30 to 250, which leaves a gap of 20
    // before the music badge at 270.
    Engine::RectTransform& rect =
        Kit::Place(strip, std::move(name), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-right, 0}, {width, 76});
    Kit::AddImage(rect, "UI/Button", color);
    return rect;
}

void BuildBanner(Engine::SceneObject& object, HostModeHudView& hud) {
    Engine::RectTransform& rect =
        Kit::PlaceFromTop(object, "HostModeNotification", {0, 0},
                          {HostModeHudTemplate::Width - 40, HostModeHudTemplate::BannerHeight});
    // With the pivot moved to the centre, the position has to go down by half the height for the
    // banner's top edge to stay at the top of the object: a height of 100 would need -50.
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, -HostModeHudTemplate::BannerHeight / 2});
    auto& banner = rect.Object().AddComponent<HostModeNotificationView>();
    banner._image = &Kit::AddImage(rect, "UI/Button", banner._greenColor);
    // A notice: taps reach what lies under it.
    banner._image->SetRaycastTarget(false);
    Engine::RectTransform& text = Kit::Inset(rect.Object(), "TMP_Notification", 40);
    banner._text = &Kit::AddLabel(text, "", 40, Engine::Color::White());
    hud._notificationView = &banner;
}

}  // namespace

HostModeHudView& HostModeHudTemplate::Build(Engine::SceneObject& object) {
    auto& hud = object.AddComponent<HostModeHudView>();
    // Strip and banner are siblings under the object. The strip starts below the banner's height
    // and gap, so that room stays reserved even while no notice is shown.
    Engine::RectTransform& strip =
        Kit::PlaceFromTop(object, "HostModeStrip", {0, BannerHeight + BannerGap}, {Width, StripHeight});
    Kit::AddImage(strip, "UI/Panel", Bar);

    // Play/stop: a round button with the play triangle or the stop square.
    Engine::RectTransform& play = AtLeft(strip.Object(), "BTN_PlayStop", 95, {130, 130});
    Engine::Image& playBack = Kit::AddImage(play, "UI/Circle", LiveRed, Engine::ImageType::Simple);
    auto& playButton = play.Object().AddComponent<Engine::Button>();
    playButton.SetTargetGraphic(&playBack);
    hud._playStopButton = &playButton;
    Engine::RectTransform& playFace = Kit::Centred(play.Object(), "IMG_Play", {70, 70});
    Kit::AddImage(playFace, "Icons/Play", Engine::Color::White(), Engine::ImageType::Simple);
    // The HUD gets the face's whole object, not its image, so it can swap play and stop by
    // switching objects on and off. Neither face is hidden here.
    hud._playImage = &playFace.Object();
    Engine::RectTransform& stopFace = Kit::Centred(play.Object(), "IMG_Stop", {52, 52});
    Kit::AddImage(stopFace, "UI/Panel", Engine::Color::White());
    hud._stopImage = &stopFace.Object();

    // Filled anew by each Switch call, so it has to be stored in the HUD before the next call
    // overwrites it.
    Engine::Image* face = nullptr;
    hud._soundButton = &Switch(strip.Object(), "BTN_Sound", 235, "Icons/Music", nullptr, face);
    hud._soundButtonImage = face;
    hud._pauseButton = &Switch(strip.Object(), "BTN_Pause", 360, nullptr, "II", face);
    hud._pauseButtonImage = face;
    hud._chromaKeyButton = &Switch(strip.Object(), "BTN_ChromaKey", 485, nullptr, "GS", face);
    hud._chromaKeyButtonImage = face;

    // The badges share the right of the strip; the HUD shows the ones its state asks for.
    Engine::RectTransform& live = Badge(strip.Object(), "IMG_LiveBadge", 30, 220, LiveRed);
    Engine::RectTransform& dot =
        Kit::Place(live.Object(), "IMG_LiveIndicator", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {34, 0}, {26, 26});
    Kit::AddImage(dot, "UI/Circle", Engine::Color::White(), Engine::ImageType::Simple);
    hud._liveIndicator = &dot.Object();
    // The dot has its own switch inside the badge: showing the badge alone does not bring the dot
    // back.
    dot.Object().SetActive(false);
    // Stretched over the badge, 60 narrower and moved 14 to the right: in a badge of 220 the text
    // area is 160 wide and runs from 44 to 204, which makes room for the dot centred at 34.
    Engine::RectTransform& liveText =
        Kit::Place(live.Object(), "TMP_Live", {0, 0}, {1, 1}, {0.5f, 0.5f}, {14, 0}, {-60, 0});
    hud._liveText = &Kit::AddLabel(liveText, "LIVE", 44, Engine::Color::White());
    hud._liveBadge = &live.Object();
    live.Object().SetActive(false);

    Engine::RectTransform& music = Badge(strip.Object(), "IMG_MusicBadge", 270, 240, Kit::Palette::Purple);
    Engine::RectTransform& musicText = Kit::Inset(music.Object(), "TMP_Music", 16);
    Kit::AddLabel(musicText, "GET READY", 30, Engine::Color::White());
    hud._musicBadge = &music.Object();

    // This badge and the queue badge start at 30 like the live badge and are 250 and 280 wide, so
    // they end at 280 and 310, past the music badge's edge at 270. Shown together with it they
    // would overlap.
    Engine::RectTransform& offline = Badge(strip.Object(), "IMG_DisconnectedBadge", 30, 250, Offline);
    Engine::RectTransform& offlineText = Kit::Inset(offline.Object(), "TMP_Disconnected", 20);
    Kit::AddLabel(offlineText, "OFFLINE", 38, Engine::Color::White());
    hud._disconnectedBadge = &offline.Object();

    Engine::RectTransform& queue = Badge(strip.Object(), "IMG_QueueBadge", 30, 280, Kit::Palette::Gold);
    Engine::RectTransform& queueText = Kit::Inset(queue.Object(), "TMP_QueuePosition", 20);
    // The label is kept because its text changes with the queue; the music and offline texts are
    // fixed and need no pointer.
    hud._queuePositionText = &Kit::AddLabel(queueText, "", 36, Kit::Palette::Ink);
    hud._queueBadge = &queue.Object();

    BuildBanner(object, hud);
    return hud;
}

HostModeHudView& HostModeHudTemplate::AddToScene(Engine::Scene& scene, float stripTop) {
    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>("Canvas_HostMode").Object();
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(HostModeSortingOrder);
    canvas.AddComponent<Engine::CanvasScaler>();
    // The caller gives the strip's top, while the HUD's place begins with the banner, so the
    // banner and gap are taken off here and Build adds them again. With a banner of 100, a gap of
    // 10 and stripTop 300, the place starts at 190 and the strip at 190 + 110 = 300. A stripTop
    // smaller than banner and gap together puts the banner's top above the canvas.
    Engine::RectTransform& place =
        Kit::PlaceFromTop(canvas, "HostModeHud", {0, stripTop - BannerHeight - BannerGap}, {Width, Height});
    return Build(place.Object());
}

}  // namespace Tovak::BingoClient
