/*
 * Builds the shell that the lobby's pop-ups share and hands back pointers to the parts a view has
 * to wire. Build stretches the root over its parent, hangs the card and its parts under it, then
 * adds the animator and the text component; AddButton later puts buttons on that same card. The
 * frame owns nothing: its raw pointers lead to objects in the scene, so they are of use only while
 * the root's parts live.
 */
#include "lobby/views/popups/LobbyPopUpFrame.h"

#include <utility>

#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitControls.h"
#include "framework/ui/ViewKitPopUps.h"
#include "lobby/views/kit/LobbyKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {
namespace {

namespace Kit = Framework::ViewKit;

constexpr float HeaderHeight = 150;

}  // namespace

LobbyPopUpFrame LobbyPopUpFrame::Build(Engine::SceneObject& root, std::string title, std::string description,
                                       float height) {
    LobbyPopUpFrame frame;
    auto& rootRect = root.TransformAs<Engine::RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    Engine::RectTransform& card =
        Kit::AddPopUpFrame(root, {.size = {Width, height},
                                  .panel = LobbyKit::CardBody,
                                  .rim = std::nullopt,
                                  .backdrop = Engine::Color(0.04f, 0.01f, 0.1f, 0.8f),
                                  .backdropSprite = nullptr,
                                  .panelName = "Card"})
            .panel;
    frame.panel = &card.Object();
    Engine::RectTransform& header = Kit::PlaceFromTop(card.Object(), "Header", {0, 0}, {Width, HeaderHeight});
    Kit::AddImage(header, "UI/Panel", Kit::Palette::Pink).SetRaycastTarget(false);
    // The inset ends the title 450 - 120 = 330 right of the middle, just short of the cross, whose
    // left edge is at 380 - 47 = 333.
    Engine::RectTransform& titleRect = Kit::Inset(header.Object(), "TMP_Title", 120);
    frame.title = &Kit::AddLabel(titleRect, std::move(title), 56, Engine::Color::White());

    // Covers 180 to 360 below the card's top (150 + 30, then 180 more), so content placed from 360
    // down clears it.
    Engine::RectTransform& text =
        Kit::PlaceFromTop(card.Object(), "TMP_Description", {0, HeaderHeight + 30}, {Width - 120, 180});
    frame.description = &Kit::AddLabel(text, std::move(description), 44, Kit::Palette::Cell,
                                       Engine::FontStyle::Normal, Engine::TextAlignment::Top);
    frame.description->SetWordWrapping(true);

    // Centred at 900 / 2 - 70 = 380, and midway down the band: 28 + 94 + 28 = 150.
    frame.closeButton =
        &Kit::AddIconButton(Kit::PlaceFromTop(card.Object(), "BTN_Close", {Width / 2 - 70, 28}, {94, 94}),
                            LobbyKit::Night, "Icons/Close", 50);

    // The controller is given the card's name, which must stay the same as panelName above.
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("Card"));
    auto& texts = root.AddComponent<Framework::PopUpTextView>();
    texts._titleText = frame.title;
    texts._descriptionText = frame.description;
    return frame;
}

// Needs a frame that came from Build, since a default one has a null panel. Buttons are 120 high,
// so one stacked below another must start at least 120 further down.
Engine::Button& LobbyPopUpFrame::AddButton(std::string name, std::string text, float x, float top, float width,
                                           bool primary) const {
    return Kit::AddCaptionedButton(Kit::PlaceFromTop(*panel, std::move(name), {x, top}, {width, 120}),
                                   primary ? Kit::Palette::Gold : LobbyKit::Night,
                                   {.text = std::move(text),
                                    .color = primary ? Kit::Palette::Ink : Engine::Color::White(),
                                    .name = "TMP_Text"})
        .button;
}

}  // namespace Tovak::Application::Views
