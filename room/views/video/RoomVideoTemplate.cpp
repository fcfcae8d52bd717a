/*
 * Builds two object trees in code, one for the room's video and one for the broadcaster's stream,
 * and hands back pointers to the views placed in them. Small helpers place and style the pieces,
 * while the two build functions attach each view component and fill its reference fields, so
 * surfaces, buttons and labels are wired here. The services are not set here: each view takes its
 * own through Init. The components belong to the scene objects, so the returned pointers own
 * nothing.
 */
#include "room/views/video/RoomVideoTemplate.h"

#include <string>

#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/video/VideoPlayer.h"
#include "room/views/video/BackgroundAnimationView.h"
#include "room/views/video/ChromaKeyView.h"
#include "room/views/video/StreamStatsView.h"
#include "room/views/video/StreamSurfaceView.h"
#include "room/views/video/VideoBreakSurfaceView.h"
#include "room/views/video/VideoSurfaceView.h"

namespace Tovak::Application::Views {
namespace {

namespace Kit = Framework::ViewKit;

// Anchors on the parent's opposite corners with no extra size make the child follow the parent's
// size, so it needs no measurements of its own.
Engine::RectTransform& Stretch(Engine::SceneObject& parent, std::string name) {
    auto& rect = parent.CreateChild<Engine::RectTransform>(std::move(name));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

// The picture area, a square at the top of the screen.
Engine::RectTransform& PictureArea(Engine::SceneObject& parent, std::string name) {
    // Width and height come from the same constant, so changing PictureHeight alters both sides
    // and the area stays square.
    return Kit::PlaceFromTop(parent, std::move(name), {0, RoomVideoTemplate::PictureTop},
                             {RoomVideoTemplate::PictureHeight, RoomVideoTemplate::PictureHeight});
}

// Set once on the group above the balls, so discs, faces and numbers fade together.
constexpr float BallsAlpha = 0.35f;

// Bingo balls resting over the room's backdrop.
void Balls(Engine::SceneObject& parent) {
    struct Ball {
        float x;
        float y;
        float size;
        Engine::Color colour;
        const char* number;
    };
    // The balls stay above the logo, which starts at 860: the lowest one ends at 640 + 160 = 800.
    // Check this again when moving or enlarging a ball.
    const Ball balls[] = {{-330, 240, 190, Kit::Palette::Pink, "B 7"},
                          {-40, 360, 150, Kit::Palette::Blue, "I 23"},
                          {260, 250, 210, Kit::Palette::Green, "N 42"},
                          {-210, 620, 170, Kit::Palette::Teal, "G 56"},
                          {210, 640, 160, Kit::Palette::Purple, "O 71"}};
    for (const Ball& ball : balls) {
        Engine::RectTransform& rect = Kit::PlaceFromTop(parent, std::string("Ball ") + ball.number,
                                                        {ball.x, ball.y}, {ball.size, ball.size});
        // The balls are decoration, so their images are kept out of touch hit tests.
        Kit::AddImage(rect, "UI/Circle", ball.colour, Engine::ImageType::Simple).SetRaycastTarget(false);
        // Face and number scale with the ball: size 150 gives a white disc of 93 and text of 30.
        // The face is smaller than the disc, which leaves a coloured ring around it.
        Engine::RectTransform& face =
            Kit::Centred(rect.Object(), "Face", {ball.size * 0.62f, ball.size * 0.62f});
        Kit::AddImage(face, "UI/Circle", Engine::Color::White(), Engine::ImageType::Simple)
            .SetRaycastTarget(false);
        Kit::AddLabel(face, ball.number, ball.size * 0.2f, Kit::Palette::Ink);
    }
}

// Adds a caption with its value and returns the value label alone, since that is the part
// rewritten later; the dash stands there until the first statistics arrive.
Engine::Label& StatRow(Engine::SceneObject& panel, const char* name, float top) {
    Engine::RectTransform& row = Kit::PlaceFromTop(panel, name, {0, top}, {560, 60});
    Engine::RectTransform& caption = Kit::PlaceFromTop(row.Object(), "Caption", {-130, 0}, {300, 60});
    Kit::AddLabel(caption, name, 36, Kit::Palette::Soft, Engine::FontStyle::Normal,
                  Engine::TextAlignment::Left);
    // The offsets lie 280 apart, half of 300 plus half of 260, so caption and value meet without
    // overlapping and together fill the row's 560.
    Engine::RectTransform& value = Kit::PlaceFromTop(row.Object(), "Value", {150, 0}, {260, 60});
    return Kit::AddLabel(value, "-", 36, Engine::Color::White(), Engine::FontStyle::Bold,
                         Engine::TextAlignment::Right);
}

Engine::Button& PillButton(Engine::SceneObject& parent, const char* name, const char* text, float x,
                           Engine::Color colour) {
    // The two callers pass -230 and 230, so pills 420 wide leave a gap of 40 between them. They
    // end at 1300 + 130 = 1430, before the statistics panel at 1470.
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, name, {x, 1300}, {420, 130});
    Engine::Image& image = Kit::AddImage(rect, "UI/Pill", colour, Engine::ImageType::Simple);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    Engine::RectTransform& label = Kit::Inset(rect.Object(), "Label", 30);
    Kit::AddLabel(label, text, 46, Engine::Color::White());
    return button;
}

}  // namespace

// The background comes first because the host and clip views are both given a reference to it.
RoomVideoViews RoomVideoTemplate::BuildRoom(Engine::SceneObject& layer) {
    RoomVideoViews views;

    Engine::RectTransform& backgroundRoot = Stretch(layer, "BackgroundAnimation");
    auto& background = backgroundRoot.Object().AddComponent<BackgroundAnimationView>();
    Engine::RectTransform& animation = PictureArea(backgroundRoot.Object(), "Animation");
    Kit::AddImage(animation, "UI/Panel", Kit::Palette::Panel);
    // The balls stay a soft pattern: the round screen's panels lie over the picture area.
    Engine::RectTransform& balls = Stretch(animation.Object(), "Balls");
    balls.Object().AddComponent<Engine::CanvasGroup>().SetAlpha(BallsAlpha);
    Balls(balls.Object());
    Engine::RectTransform& logo = Kit::PlaceFromTop(animation.Object(), "Logo", {0, 860}, {640, 140});
    Kit::AddImage(logo, "UI/Pill", Kit::Palette::Purple, Engine::ImageType::Simple);
    Engine::RectTransform& logoText = Kit::Inset(logo.Object(), "Text", 30);
    Kit::AddLabel(logoText, "VANDREL LIVE", 64, Kit::Palette::Gold);
    background._animation = &animation.Object();
    // The logo is a child of the animation, so it can be seen only while the animation is active
    // too.
    background._logoAnimation = &logo.Object();
    logo.Object().SetActive(false);
    // Shown when the room's views start, with the logo marking it.
    animation.Object().SetActive(false);
    views.background = &background;

    Engine::RectTransform& hostArea = PictureArea(layer, "HostVideo");
    auto& host = hostArea.Object().AddComponent<VideoSurfaceView>();
    Engine::RectTransform& remote =
        Kit::Centred(hostArea.Object(), "RemoteVideo", {PictureHeight, PictureHeight});
    remote.Object().AddComponent<Engine::RawImage>().SetRaycastTarget(false);
    // Only this child is handed over as the surface; the view itself sits on the area, so shifting
    // the surface out of sight does not move the view's own object.
    host._remoteVideoSurface = &remote;
    // The host and clip views share this one background view, and each reports to it whether its
    // own picture is on.
    host._inGameAnimation = &background;
    views.hostVideo = &host;

    Engine::RectTransform& breakArea = PictureArea(layer, "BreakClip");
    // View and player sit on the area and not on the surface below it, so hiding the surface
    // leaves their object active.
    auto& clip = breakArea.Object().AddComponent<VideoBreakSurfaceView>();
    auto& player = breakArea.Object().AddComponent<Engine::VideoPlayer>();
    Engine::RectTransform& surface = Stretch(breakArea.Object(), "ClipSurface");
    // Black shows wherever the clip does not reach: the picture is 1080 by 607.5, which leaves
    // 236.25 above and below it.
    Kit::AddImage(surface, "UI/Panel", Engine::Color::FromBytes(0, 0, 0)).SetRaycastTarget(false);
    // The clip keeps its shape: 16:9 across the area's width.
    Engine::RectTransform& picture =
        Kit::Centred(surface.Object(), "Picture", {PictureHeight, PictureHeight * 9 / 16});
    // The clip alone: it carries its own title, which nothing is laid over.
    picture.Object().AddComponent<Engine::RawImage>().SetRaycastTarget(false);
    clip._mediaPlayer = &player;
    // The view finds the picture by looking for a RawImage below this object, so the picture must
    // stay among its children.
    clip._videoSurface = &surface.Object();
    clip._inGameAnimation = &background;
    views.breakClip = &clip;
    return views;
}

StreamViews RoomVideoTemplate::BuildStream(Engine::SceneObject& layer) {
    StreamViews views;
    Engine::RectTransform& area = PictureArea(layer, "LocalVideo");
    Kit::AddImage(area, "UI/Panel", Engine::Color::FromBytes(0, 0, 0));
    auto& chroma = area.Object().AddComponent<ChromaKeyView>();
    Engine::RectTransform& local =
        Kit::Centred(area.Object(), "LocalVideoSurface", {PictureHeight, PictureHeight});
    local.Object().AddComponent<Engine::RawImage>().SetRaycastTarget(false);
    chroma._localVideoSurface = &local.Object();
    views.chromaKey = &chroma;

    Engine::RectTransform& controls = Stretch(layer, "StreamControls");
    auto& buttons = controls.Object().AddComponent<StreamSurfaceView>();
    buttons._streamStartButton =
        &PillButton(controls.Object(), "StartStream", "GO LIVE", -230, Kit::Palette::Green);
    buttons._streamEndButton =
        &PillButton(controls.Object(), "EndStream", "END STREAM", 230, Kit::Palette::Pink);
    // This is the same RawImage that was added to the camera surface above, so the lookup must
    // come after that step.
    buttons._streamRenderTexture = local.Object().GetComponent<Engine::RawImage>();
    views.buttons = &buttons;

    Engine::RectTransform& panel = Kit::PlaceFromTop(layer, "StreamStats", {0, 1470}, {640, 400});
    Kit::AddImage(panel, "UI/Panel", Kit::Palette::Panel);
    Engine::RectTransform& title = Kit::PlaceFromTop(panel.Object(), "Title", {0, 20}, {560, 60});
    Kit::AddLabel(title, "STREAM", 40, Kit::Palette::Gold);
    auto& stats = panel.Object().AddComponent<StreamStatsView>();
    // Rows are 60 high and start 60 apart, right below the title, which ends at 80. The last one
    // ends at 330 + 60 = 390, inside the panel's 400; a sixth row needs a taller panel.
    stats._videoRateValueLabel = &StatRow(panel.Object(), "Video rate", 90);
    stats._lowestVideoRateValueLabel = &StatRow(panel.Object(), "Lowest rate", 150);
    stats._delayValueLabel = &StatRow(panel.Object(), "Delay", 210);
    stats._cpuUsageValueLabel = &StatRow(panel.Object(), "CPU", 270);
    stats._packetLossValueLabel = &StatRow(panel.Object(), "Packet loss", 330);
    views.stats = &stats;
    return views;
}

}  // namespace Tovak::Application::Views
