/*
 * Builds the scene template that round screen pop-ups start from, and adds further parts to its
 * panel. Build creates the root, hangs the backdrop, panel, ribbon, texts and close cross on it,
 * and returns a frame whose raw pointers lead into that same object tree. AddHeadline and
 * AddButton place more parts on the stored panel, so they need a frame that came from Build: a
 * default one has a null panel. The tree belongs to popUp, which has to outlive any use of the
 * other pointers.
 */
#include "bingo/views/popups/BingoPopUpFrame.h"

#include <utility>

#include "bingo/views/RoundScreenColors.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitControls.h"
#include "framework/ui/ViewKitPopUps.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::BingoClient {
namespace {

namespace Kit = Framework::ViewKit;
namespace Colors = RoundScreenColors;

constexpr float PanelWidth = 920;
constexpr Engine::Color Rim = Colors::Gold;
constexpr Engine::Color RibbonInk = Engine::Color::FromBytes(0x4A, 0x25, 0x00);

}  // namespace

BingoPopUpFrame BingoPopUpFrame::Build(std::string name, std::string title, std::string description,
                                       float height) {
    BingoPopUpFrame frame;
    frame.popUp = Engine::SceneTemplate::Create<Engine::RectTransform>(std::move(name));
    Engine::SceneObject& root = frame.popUp->Root();
    auto& rootRect = root.TransformAs<Engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the root over its whole parent,
    // which gives the backdrop the full screen to cover.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});

    Engine::RectTransform& panel =
        Kit::AddPopUpFrame(root, {.size = {PanelWidth, height},
                                  .panel = Colors::Panel,
                                  .rim = Rim,
                                  .rimBorder = 8,
                                  .backdrop = Engine::Color(0.05f, 0.02f, 0.12f, 0.78f),
                                  .backdropSprite = nullptr,
                                  .panelName = "Panel"})
            .panel;
    frame.panel = &panel.Object();

    // The negative top lifts the ribbon over the panel's edge: 130 high, it runs from 60 above the
    // edge to 70 below it.
    Engine::RectTransform& ribbon = Kit::PlaceFromTop(panel.Object(), "Ribbon", {0, -60}, {740, 130});
    Kit::AddImage(ribbon, "UI/Button", Colors::Gold);
    Engine::RectTransform& titleRect = Kit::Inset(ribbon.Object(), "TMP_Title", 40);
    Engine::Label& titleLabel = Kit::AddLabel(titleRect, std::move(title), 54, RibbonInk);

    Engine::RectTransform& descriptionRect =
        Kit::PlaceFromTop(panel.Object(), "TMP_Description", {0, 130}, {PanelWidth - 120, 200});
    Engine::Label& descriptionLabel =
        Kit::AddLabel(descriptionRect, std::move(description), 46, Colors::Soft, Engine::FontStyle::Normal);
    // The box is 920 - 120 = 800 wide; longer text breaks into further lines instead of running
    // past it.
    descriptionLabel.SetWordWrapping(true);

    // x counts from the panel's middle: 920 / 2 - 30 = 430, so the 100 wide button reaches 480 and
    // overhangs the right edge by 20.
    frame.closeButton = &Kit::AddIconButton(
        Kit::PlaceFromTop(panel.Object(), "BTN_Close", {PanelWidth / 2 - 30, -40}, {100, 100}),
        Kit::Palette::Pink, "Icons/Close", 56);

    // The panel scales in and out; the backdrop covers the whole screen throughout.
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("Rim"));
    auto& texts = root.AddComponent<Framework::PopUpTextView>();
    texts._titleText = &titleLabel;
    texts._descriptionText = &descriptionLabel;
    return frame;
}

// The label starts empty; the caller passes the returned reference on to whatever fills it.
Engine::Label& BingoPopUpFrame::AddHeadline(float top) const {
    Engine::RectTransform& rect = Kit::PlaceFromTop(*panel, "TMP_Headline", {0, top}, {PanelWidth - 80, 150});
    return Kit::AddLabel(rect, "", 110, Colors::Gold);
}

// x counts from the panel's middle, so a side-by-side pair takes opposite signs. A primary button
// is green, any other purple.
Engine::Button& BingoPopUpFrame::AddButton(std::string name, std::string text, float x, float top,
                                           float width, bool primary) const {
    return Kit::AddCaptionedButton(Kit::PlaceFromTop(*panel, std::move(name), {x, top}, {width, 140}),
                                   primary ? Kit::Palette::Green : Kit::Palette::Purple,
                                   {.text = std::move(text), .size = 52, .name = "TMP_Label"})
        .button;
}

}  // namespace Tovak::BingoClient
