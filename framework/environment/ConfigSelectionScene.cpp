/*
 * Builds the development start screen in code: a canvas with a title, a panel of server buttons, a
 * field for a named environment, a button for clearing preferences and a version line. Small
 * helpers place a child and add its graphics, and BuildPanel calls them from top to bottom with
 * fixed distances. The controls that need behaviour are handed to a ConfigSelectionPanelView on
 * the canvas, which is the link between this layout and its logic. The public function only
 * packages the builder in a scene definition.
 */
#include "framework/environment/ConfigSelectionScene.h"

#include <string>

#include "framework/environment/ConfigSelectionPanelView.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"

namespace Tovak::Framework {
namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;

constexpr Color Background = Color::FromBytes(0x24, 0x10, 0x4A);
constexpr Color PanelColor = Color::FromBytes(0x3A, 0x21, 0x6E);
constexpr Color Gold = Color::FromBytes(0xFF, 0xD5, 0x4F);
constexpr Color Soft = Color::FromBytes(0xD8, 0xCC, 0xF0);
constexpr Color Ink = Color::FromBytes(48, 40, 70);
constexpr Color Green = Color::FromBytes(67, 160, 71);
constexpr Color Blue = Color::FromBytes(30, 136, 229);
constexpr Color Purple = Color::FromBytes(126, 87, 194);
constexpr Color Pink = Color::FromBytes(233, 30, 99);
constexpr Color Teal = Color::FromBytes(0, 137, 123);

// A child anchored at its parent's top middle, its top edge the given distance down.
RectTransform& Row(Engine::SceneObject& parent, std::string name, float down, Vector2 size) {
    // Anchor and pivot both sit at the top middle, so the position is the distance between the two
    // top edges. It is negated because y grows upwards: down 170 becomes y -170.
    auto& rect = parent.CreateChild<RectTransform>(std::move(name));
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -down});
    rect.SetSizeDelta(size);
    return rect;
}

// A child filling its parent less the margins.
RectTransform& Inset(Engine::SceneObject& parent, std::string name, float horizontal) {
    auto& rect = parent.CreateChild<RectTransform>(std::move(name));
    // With the anchors on opposite corners, the offsets are margins from the parent's edges. The
    // right one must be negative to move inwards: 36 leaves 36 free on either side, and the full
    // height is kept.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({horizontal, 0});
    rect.SetOffsetMax({-horizontal, 0});
    return rect;
}

Engine::Label& AddLabel(RectTransform& rect, std::string text, float size, Color color,
                        Engine::FontStyle style,
                        Engine::TextAlignment alignment = Engine::TextAlignment::Center) {
    auto& label = rect.Object().AddComponent<Engine::Label>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetStyle(style);
    label.SetAlignment(alignment);
    // Labels lie over buttons and the input field; if they took pointer hits they could catch
    // presses meant for the control beneath.
    label.SetRaycastTarget(false);
    return label;
}

Engine::Image& AddImage(RectTransform& rect, const char* sprite, Color color) {
    auto& image = rect.Object().AddComponent<Engine::Image>();
    image.SetSprite(Engine::DrawnSprites::Find(sprite));
    image.SetColor(color);
    // Sliced drawing stretches the middle and keeps the corners in proportion, so one sprite can
    // serve boxes as different as 900 x 1120 and 760 x 120.
    image.SetType(Engine::ImageType::Sliced);
    return image;
}

Engine::Button& AddButton(Engine::SceneObject& parent, std::string name, float down, std::string text,
                          Color color) {
    // Buttons share one size. With a height of 140, the server buttons at 170, 340 and 510 have
    // gaps of 30 between them.
    RectTransform& rect = Row(parent, std::move(name), down, {760, 140});
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&AddImage(rect, "UI/Button", color));
    // The text gets a child object of its own, as the button's object already carries the image;
    // the margin of 20 keeps it off the rounded edges.
    AddLabel(Inset(rect.Object(), "TMP_Label", 20), std::move(text), 58, Color::White(),
             Engine::FontStyle::Bold);
    return button;
}

void BuildPanel(Engine::Scene& scene) {
    scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    // Created with a RectTransform because the children made by Row and Inset anchor themselves to
    // it.
    Engine::SceneObject& canvas = scene.CreateObject<RectTransform>("Canvas").Object();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();

    auto& backdrop = Inset(canvas, "IMG_Background", 0);
    backdrop.Object().AddComponent<Engine::Image>().SetColor(Background);

    // The bold comes from the markup in the text, hence the normal style.
    AddLabel(Row(canvas, "TMP_Title", 170, {1000, 160}), "<b>VANDREL</b>", 130, Gold,
             Engine::FontStyle::Normal);
    AddLabel(Row(canvas, "TMP_Subtitle", 340, {1000, 70}), "Development build", 46, Soft,
             Engine::FontStyle::Italic);

    // Spans 470 to 1590 from the canvas top. Rows inside it measure from the panel's own top, so
    // moving the panel takes them along.
    RectTransform& panelRect = Row(canvas, "Panel", 470, {900, 1120});
    AddImage(panelRect, "UI/Panel", PanelColor);
    Engine::SceneObject& panel = panelRect.Object();
    AddLabel(Row(panel, "TMP_Heading", 50, {800, 80}), "Choose a server", 56, Color::White(),
             Engine::FontStyle::Bold);

    // The view is added before its controls exist, and its fields are filled in below, so it
    // cannot rely on them while it is being added.
    auto& view = canvas.AddComponent<ConfigSelectionPanelView>();
    view._playOnDevButton = &AddButton(panel, "BTN_PlayOnDev", 170, "Play on DEV", Green);
    view._playOnStageButton = &AddButton(panel, "BTN_PlayOnStage", 340, "Play on STAGE", Blue);
    view._playOnProdButton = &AddButton(panel, "BTN_PlayOnProd", 510, "Play on PROD", Purple);

    AddLabel(Row(panel, "TMP_CustomHeading", 700, {760, 60}), "Or a named environment", 42, Soft,
             Engine::FontStyle::Normal, Engine::TextAlignment::Left);
    RectTransform& inputRect = Row(panel, "INP_Environment", 770, {760, 120});
    AddImage(inputRect, "UI/Panel", Color::White());
    auto& input = inputRect.Object().AddComponent<Engine::InputField>();
    // The typed text and the placeholder share the same margin and font size, so the hint sits
    // exactly where typing will appear.
    input.SetTextComponent(&AddLabel(Inset(inputRect.Object(), "Text", 36), "", 50, Ink,
                                     Engine::FontStyle::Normal, Engine::TextAlignment::Left));
    input.SetPlaceholder(&AddLabel(Inset(inputRect.Object(), "Placeholder", 36), "Environment name", 50,
                                   Color::FromBytes(150, 140, 170), Engine::FontStyle::Italic,
                                   Engine::TextAlignment::Left));
    input.SetCharacterLimit(63);
    view._environmentInput = &input;
    // The field above ends at 770 + 120 = 890, which leaves a gap of 40; this button ends at 1070,
    // inside the panel's 1120.
    view._connectButton = &AddButton(panel, "BTN_Connect", 930, "Connect", Teal);

    // A child of the canvas, not the panel, so 1640 counts from the canvas top and falls 50 below
    // the panel's end. Changing the panel's height means changing this too.
    view._clearPlayerPrefsButton =
        &AddButton(canvas, "BTN_ClearPlayerPrefs", 1640, "Clear player prefs", Pink);

    auto& foot = canvas.CreateChild<RectTransform>("TMP_Version");
    // Tied to the bottom edge and stretched sideways, unlike the rows, so it keeps its place on
    // taller screens.
    foot.SetAnchors({0, 0}, {1, 0});
    foot.SetPivot({0.5f, 0});
    foot.SetAnchoredPosition({0, 50});
    foot.SetSizeDelta({-80, 80});
    view._versionText = &AddLabel(foot, "", 44, Soft, Engine::FontStyle::Normal);
}

}  // namespace

Engine::SceneDefinition ConfigSelectionScene() {
    // Passes the builder as a pointer, so no objects are created by this call.
    return Engine::SceneDefinition{std::string(ConfigSelectionSceneName), "", &BuildPanel, {}};
}

}  // namespace Tovak::Framework
