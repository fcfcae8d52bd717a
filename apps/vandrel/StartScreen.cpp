/*
 * Builds the start screen in code: a camera with drifting sparks, and over it a canvas with title,
 * tagline, balls, status panel, icons and a foot line. BuildStartScreen makes a new scene and
 * passes it to BuildStartScreenInto, which can also fill a scene the caller already has. The texts
 * and figures are read once while building, so a later change of screen size or address does not
 * show.
 */
#include "apps/vandrel/StartScreen.h"

#include <cmath>
#include <string>

#include "framework/ui/ViewKit.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/render/SpriteLibrary.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RichText.h"

namespace Tovak::Apps {

namespace {

using Engine::Color;
using Engine::RectTransform;

using Framework::ViewKit::AddImage;
using Framework::ViewKit::AddLabel;
using Framework::ViewKit::Place;
using Framework::ViewKit::PlaceFromTop;
using Framework::ViewKit::Palette::Background;
using Framework::ViewKit::Palette::Gold;
using Framework::ViewKit::Palette::Panel;
using Framework::ViewKit::Palette::Soft;

// The start screen's labels are in the regular face.
constexpr Engine::FontStyle Regular = Engine::FontStyle::Normal;

}  // namespace

// The scene is new and has no event system yet, so one is asked for. No back end name is passed,
// which leaves that parameter at its default.
void BuildStartScreen(AppContext& app, const StartScreenText& text) {
    BuildStartScreenInto(app, app.world.CreateScene("Start"), text, true);
}

void BuildStartScreenInto(AppContext& app, Engine::Scene& scene, const StartScreenText& text,
                          bool withEventSystem, const std::string& backend) {
    // A camera behind the canvas, with a slow drift of coloured sparks.
    Engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag(Engine::Camera::MainCameraTag);
    cameraObject.Transform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(9.6f);
    camera.SetBackgroundColor(Background);
    Engine::SceneObject& sparks = scene.CreateObject("Sparks");
    sparks.Transform().SetLocalPosition({0, -11, 0});
    auto& system = sparks.AddComponent<Engine::ParticleSystem>();
    // A fixed seed gives the sparks the same random sequence at each start.
    system.SetRandomSeed(7);
    system.Main().startLifetime = {6, 9};
    system.Main().startSpeed = {1.5f, 3};
    system.Main().startSize = {0.08f, 0.3f};
    system.Main().startColor = {Color(1, 0.84f, 0.3f, 0.5f), Color(0.6f, 0.5f, 1, 0.5f)};
    // With 14 sparks a second living 6 to 9 seconds, between about 84 and 126 are in the air once
    // the drift has settled.
    system.Emission().rateOverTime = 14;
    system.Shape().enabled = true;
    system.Shape().radius = 6;

    // What turns the window's clicks and typing into the widgets' events.
    if (withEventSystem) {
        // Left out when the caller says so, for a scene whose input is already handled.
        scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    }

    // The blocks below are placed by their distance from the top and must not overlap: title 260
    // to 460, tagline to 540, balls 620 to 780, panel 900 to 1420, icons 1500 to 1610. Making one
    // taller means moving those after it.
    Engine::SceneObject& canvasObject = scene.CreateObject<RectTransform>("Canvas").Object();
    canvasObject.AddComponent<Engine::Canvas>();
    canvasObject.AddComponent<Engine::CanvasScaler>();

    // A name too long for the box at the full size is set smaller, on one line.
    constexpr float TitleWidth = 1000;
    constexpr float TitleSize = 150;
    Engine::Label& title =
        AddLabel(PlaceFromTop(canvasObject, "TMP_Title", {0, 260}, {TitleWidth, 200}),
                 "<uppercase><b>" + text.title + "</b></uppercase>", TitleSize, Gold, Regular);
    // Must be set before measuring, as the width wanted is that of the whole name on one line.
    title.SetWordWrapping(false);
    // Glyph widths do not scale quite in proportion, so the size steps down until the name is inside.
    if (const float width = title.PreferredWidth(); width > TitleWidth) {
        // A first guess in proportion: a name 1200 wide at size 150 starts at 125. Rounding down
        // keeps the size whole for the steps that follow.
        float size = std::floor(TitleSize * TitleWidth / width);
        title.SetFontSize(size);
        // Stops at size 1 at the latest, so the loop ends even for a name that never fits.
        while (size > 1 && title.PreferredWidth() > TitleWidth) {
            title.SetFontSize(--size);
        }
    }
    AddLabel(PlaceFromTop(canvasObject, "TMP_Tagline", {0, 460}, {1000, 80}), "<i>" + text.tagline + "</i>",
             46, Soft, Regular);

    // The balls of the five columns.
    RectTransform& balls = PlaceFromTop(canvasObject, "GRP_Balls", {0, 620}, {900, 160});
    // Each number names both the object and its sprite, so a change here needs a matching image
    // under Balls.
    const int numbers[] = {7, 21, 38, 52, 66};
    for (int index = 0; index < 5; ++index) {
        // Centres lie at 90, 270, 450, 630 and 810 in a row 900 wide. Balls of 160 leave gaps of
        // 20 and a margin of 10 at both ends.
        RectTransform& ball =
            Place(balls.Object(), "Ball" + std::to_string(numbers[index]), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f},
                  {90.0f + 180.0f * static_cast<float>(index), 0}, {160, 160});
        AddImage(ball, app.sprites.Load("Balls/" + std::to_string(numbers[index])), Color::White(),
                 Engine::ImageType::Simple);
    }

    // The status panel.
    RectTransform& panel = PlaceFromTop(canvasObject, "Panel", {0, 900}, {900, 520});
    AddImage(panel, app.sprites.Load("UI/Panel"), Panel);
    RectTransform& heading =
        Place(panel.Object(), "TMP_Heading", {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 70});
    AddLabel(heading, "<b>" + text.heading + "</b>", 54, Color::White(), Regular);
    auto& lines = panel.Object().CreateChild<RectTransform>("TMP_Status");
    lines.SetAnchors({0, 0}, {1, 1});
    // The offsets cut the 900 by 520 panel down to 780 by 240, which keeps the text below the
    // heading, ending 110 from the top, and above the bar, reaching 100 from the foot.
    lines.SetOffsetMin({60, 150});
    lines.SetOffsetMax({-60, -130});
    // An empty backend falls back to the name of the one in the options.
    const std::string status =
        "Version <b>" + app.application.Version() + "</b> (build " + app.application.BuildNumber() +
        ")\nBackend: <color=#FFD54F>" +
        (backend.empty() ? std::string(ToString(app.options.backend)) : backend) +
        "</color>, not connected\n" + "Screen " + std::to_string(app.device.ScreenWidth()) + " x " +
        std::to_string(app.device.ScreenHeight()) + (app.windowed ? " in a window" : " headless");
    Engine::Label& statusLabel = AddLabel(lines, status, 40, Soft, Regular);
    statusLabel.SetLineSpacing(1.25f);
    // SetText replaces the whole label, so the status is given again before the address. The
    // address comes from outside the program and is escaped, so that tag characters in it are
    // shown and not read as formatting.
    if (!app.application.AbsoluteUrl().empty()) {
        statusLabel.SetText(status + "\nOpened with " +
                            Engine::RichText::Escape(app.application.AbsoluteUrl()));
    }

    // A bar along the panel's foot, two thirds full: a round-ended pill, sliced to its width.
    RectTransform& bar = Place(panel.Object(), "IMG_Bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {-120, 40});
    AddImage(bar, app.sprites.Load("UI/Pill"), Color(0, 0, 0, 0.3f));
    // The width comes from the anchors alone, so the fill follows the bar: 0.66 of 780 is about
    // 515.
    RectTransform& fill = Place(bar.Object(), "IMG_Fill", {0, 0}, {0.66f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Engine::Image& fillImage = AddImage(fill, app.sprites.Load("UI/Pill"), Gold);
    fillImage.SetPixelsPerUnitMultiplier(1.6f);

    // Icons of what is to come.
    RectTransform& icons = PlaceFromTop(canvasObject, "GRP_Icons", {0, 1500}, {700, 110});
    const char* names[] = {"Icons/Coin", "Icons/Credits", "Icons/Star", "Icons/Heart", "Icons/Settings"};
    for (int index = 0; index < 5; ++index) {
        // Centres run from 70 to 630 in steps of 140 across a width of 700, with 30 between icons
        // of 110.
        RectTransform& icon = Place(icons.Object(), names[index], {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f},
                                    {70.0f + 140.0f * static_cast<float>(index), 0}, {110, 110});
        // The first two are drawn with a white tint, which leaves their own colours; the other
        // three are tinted gold.
        AddImage(icon, app.sprites.Load(names[index]), index < 2 ? Color::White() : Gold,
                 Engine::ImageType::Simple);
    }

    // Anchored to the canvas's foot, unlike the blocks above, so on a taller canvas it moves away
    // from them.
    RectTransform& foot =
        Place(canvasObject, "TMP_StatusLine", {0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {-80, 120});
    AddLabel(foot, text.statusLine, 38, Soft, Regular);
}

}  // namespace Tovak::Apps
