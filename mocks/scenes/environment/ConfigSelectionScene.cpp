/*
 * Builds the server-choice scene in code. The definition at the end carries BuildPanel, which
 * creates the event system, one canvas and the widgets on it, then stores the widgets in the
 * view's reference fields. Most parts are placed by a distance down from their parent's top edge,
 * so the numbers can be added up as a column; the version label alone hangs from the bottom edge.
 * The widgets get no click handlers here: the view receives the references and does the wiring.
 */
#include "mocks/scenes/environment/ConfigSelectionScene.h"

#include <string>

#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitControls.h"
#include "framework/ui/ViewKitPopUps.h"
#include "mocks/scenes/environment/ConfigSelectionPanelView.h"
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

namespace Tovak::Mock {

namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;

using namespace Framework::ViewKit::Palette;
using Framework::ViewKit::AddImage;
using Framework::ViewKit::AddLabel;
using Framework::ViewKit::Inset;

// A child anchored at its parent's top middle, its top edge the given distance down.
RectTransform& Row(Engine::SceneObject& parent, std::string name, float down, Vector2 size) {
    // The horizontal offset of 0 keeps the row centred, so a caller gives just the depth and the
    // size.
    return Framework::ViewKit::PlaceFromTop(parent, std::move(name), {0, down}, size);
}

// The height is fixed at 140, so rows set 170 apart, such as 170, 340 and 510, keep a gap of 30. A
// caller that changes the step or the height has to move the rows below as well.
Engine::Button& AddButton(Engine::SceneObject& parent, std::string name, float down, std::string text,
                          Color color) {
    return Framework::ViewKit::AddCaptionedButton(parent, std::move(name), {0, down}, {760, 140}, color,
                                                  {.text = std::move(text), .size = 58, .name = "TMP_Label"})
        .button;
}

void BuildPanel(Engine::Scene& scene) {
    scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::SceneObject& canvas = scene.CreateObject<RectTransform>("Canvas").Object();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();

    Framework::ViewKit::Fill(canvas, "IMG_Background", Background);

    AddLabel(Row(canvas, "TMP_Title", 170, {1000, 160}), "<b>VANDREL</b>", 130, Gold,
             Engine::FontStyle::Normal);
    AddLabel(Row(canvas, "TMP_Subtitle", 340, {1000, 70}), "Development build", 46, Soft,
             Engine::FontStyle::Italic);

    // The panel runs from 470 to 1590, which leaves 50 above the clear button at 1640. Rows
    // created on the panel count from its own top: the first button's 170 is 640 on the canvas.
    RectTransform& panelRect = Row(canvas, "Panel", 470, {900, 1120});
    AddImage(panelRect, "UI/Panel", Panel);
    Engine::SceneObject& panel = panelRect.Object();
    AddLabel(Row(panel, "TMP_Heading", 50, {800, 80}), "Choose a server", 56, Color::White(),
             Engine::FontStyle::Bold);

    // The view sits on the canvas, above both the panel and the two parts outside it, the clear
    // button and the version label. Its references are filled after AddComponent returns, so code
    // running inside that call would still find them empty.
    auto& view = canvas.AddComponent<ConfigSelectionPanelView>();
    view._playOnDevButton = &AddButton(panel, "BTN_PlayOnDev", 170, "Play on DEV", Green);
    view._playOnStageButton = &AddButton(panel, "BTN_PlayOnStage", 340, "Play on STAGE", Blue);
    view._playOnProdButton = &AddButton(panel, "BTN_PlayOnProd", 510, "Play on PROD", Purple);

    AddLabel(Row(panel, "TMP_CustomHeading", 700, {760, 60}), "Or a named environment", 42, Soft,
             Engine::FontStyle::Normal, Engine::TextAlignment::Left);
    // The field ends at 890 and the connect button starts at 930 and ends at 1070, 50 short of the
    // panel's height of 1120.
    RectTransform& inputRect = Row(panel, "INP_Environment", 770, {760, 120});
    AddImage(inputRect, "UI/Panel", Color::White());
    auto& input = inputRect.Object().AddComponent<Engine::InputField>();
    // The typed text and the placeholder get the same inset of 36, so both fill the same rectangle
    // and the text appears where the placeholder stood.
    input.SetTextComponent(&AddLabel(Inset(inputRect.Object(), "Text", 36), "", 50, Ink,
                                     Engine::FontStyle::Normal, Engine::TextAlignment::Left));
    input.SetPlaceholder(&AddLabel(Inset(inputRect.Object(), "Placeholder", 36), "Environment name", 50,
                                   Color::FromBytes(150, 140, 170), Engine::FontStyle::Italic,
                                   Engine::TextAlignment::Left));
    input.SetCharacterLimit(63);
    view._environmentInput = &input;
    view._connectButton = &AddButton(panel, "BTN_Connect", 930, "Connect", Teal);

    view._clearPlayerPrefsButton =
        &AddButton(canvas, "BTN_ClearPlayerPrefs", 1640, "Clear player prefs", Pink);

    // The anchors span the canvas's bottom edge, so the width is relative: -80 leaves 40 free on
    // either side, 1000 of 1080. With the pivot at the bottom middle, 50 is the distance from the
    // canvas's edge to the label's lower edge. The label starts empty and the view holds the
    // reference to it.
    auto& foot = canvas.CreateChild<RectTransform>("TMP_Version");
    foot.SetAnchors({0, 0}, {1, 0});
    foot.SetPivot({0.5f, 0});
    foot.SetAnchoredPosition({0, 50});
    foot.SetSizeDelta({-80, 80});
    view._versionText = &AddLabel(foot, "", 44, Soft, Engine::FontStyle::Normal);
}

}  // namespace

Engine::SceneDefinition ConfigSelectionScene() {
    return Engine::SceneDefinition{std::string(ConfigSelectionSceneName), "", &BuildPanel, {}};
}

}  // namespace Tovak::Mock
