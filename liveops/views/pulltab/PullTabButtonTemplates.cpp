/*
 * Builds the scene templates for the pull-tab button and for the holder that refers to it by
 * address, each in a lobby and a top-bar size. The four public functions only choose a name,
 * measures and, for holders, an address; Holder and Button do the assembly. Button builds the
 * common parts through Shape::Build, adds the ticket and tooltip, and hands each part to the
 * PullTabPartyButtonView on the root. The ticket and strip scale with the disc, while the
 * tooltip's size, tip and text size are the same in both sizes.
 */
#include "liveops/views/pulltab/PullTabButtonTemplates.h"

#include "framework/ui/ViewKit.h"
#include "liveops/contracts/views/EventButtonTemplate.h"
#include "liveops/contracts/views/EventIconAddresses.h"
#include "liveops/views/pulltab/PullTabPartyButtonView.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Views::PullTabButtonTemplates {
namespace {

namespace Kit = Framework::ViewKit;
namespace Shape = Application::EventButtonTemplate;
using Engine::Color;
using Engine::RectTransform;

constexpr Color Paper = Color::FromBytes(0xF2, 0x9B, 0x38);

// Only the address is stored in the view; the button's own template is not built or touched here.
std::shared_ptr<Engine::SceneTemplate> Holder(const char* name, const Shape::Measures& measures,
                                              const char* button) {
    auto holder = Shape::Holder(name, measures);
    holder->Root().AddComponent<PullTabPartyAddressableButtonView>()._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(button);
    return holder;
}

// A tear-strip ticket on a pink disc; tokens land on the balance; the token-limit tooltip at the icon's left.
std::shared_ptr<Engine::SceneTemplate> Button(const char* name, const Shape::Measures& measures) {
    auto button = Engine::SceneTemplate::Create<RectTransform>(name);
    Engine::SceneObject& root = button->Root();
    auto& view = root.AddComponent<PullTabPartyButtonView>();
    const Shape::Parts parts =
        Shape::Build(root, measures, {"BTN_PullTab", Kit::Palette::Pink, "TMP_Tokens", Kit::Palette::Gold});
    // The ticket shakes inside the disc, which keeps its place.
    const float disc = measures.disc;
    RectTransform& ticket = Kit::Centred(parts.disc.Object(), "IMG_Ticket", {disc * 0.64f, disc * 0.44f});
    // The ticket and its strip are pictures only; they are kept out of raycasts so that they do
    // not take the touch meant for the button.
    Kit::AddImage(ticket, "UI/Panel", Kit::Palette::Cell).SetRaycastTarget(false);
    Kit::AddImage(Kit::Place(ticket.Object(), "IMG_Strip", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0},
                             {-disc * 0.08f, disc * 0.16f}),
                  "UI/Panel", Paper)
        .SetRaycastTarget(false);
    view._button = &parts.tap;
    view._icon = &ticket.Object();
    view._tokensAmountText = &parts.amount;
    view._flyingTokenTarget = &parts.balance.Object();
    view._eventIconTimer = &parts.countdown;

    // The tooltip at the icon's left, its tip pointing at the disc.
    RectTransform& tooltip = Kit::Place(root, "GRP_Tooltip", {0.5f, 1}, {0.5f, 1}, {1, 0.5f},
                                        {measures.discX - (disc / 2 + 5), -disc / 2}, {440, 130});
    // The panel is 440 by 130 and is meant to cover what lies beside the button, so the overlap is
    // declared with its reason.
    Engine::LayoutIntent::Declare(tooltip.Object(), Engine::LayoutIntent::LiesOver,
                                  "the token-limit tooltip shows over the screen for a few seconds");
    Engine::Image& back = Kit::AddImage(tooltip, "UI/Panel", Kit::Palette::Cell);
    // A 30 by 30 square centred on the panel's right edge and turned by 45 degrees. Its diagonal
    // is about 42, so a point of about 21 sticks out, and the shared colour joins it to the panel.
    RectTransform& tip =
        Kit::Place(tooltip.Object(), "IMG_Tip", {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 30});
    tip.SetLocalEulerAngles({0, 0, 45});
    Kit::AddImage(tip, "UI/Panel", Kit::Palette::Cell, Engine::ImageType::Simple).SetRaycastTarget(false);
    Engine::Label& text = Kit::AddLabel(Kit::Inset(tooltip.Object(), "TMP_Tooltip", 16), "", 34,
                                        Kit::Palette::Ink, Engine::FontStyle::Normal);
    text.SetWordWrapping(true);
    view._tooltipText = &text;
    // The whole panel is the button, with the back picture as its target graphic; unlike the tip,
    // that picture is not taken out of raycasts.
    auto& hide = tooltip.Object().AddComponent<Engine::Button>();
    hide.SetTargetGraphic(&back);
    view._tooltipButton = &hide;
    view._tooltipCanvasGroup = &tooltip.Object().AddComponent<Engine::CanvasGroup>();
    view._tooltipPanel = &tooltip.Object();
    // Hidden in the template itself, so a new button starts without the tooltip; the view holds
    // the panel to show it later.
    tooltip.Object().SetActive(false);
    return button;
}

}  // namespace

// Uses the same measures as BuildButton; changing one of the two alone would make the reserved
// place differ from the button.
std::shared_ptr<Engine::SceneTemplate> BuildHolder() {
    return Holder("PullTabPartyButtonHolder", Shape::Lobby,
                  Application::EventIconAddresses::LobbyPullTabButton);
}

std::shared_ptr<Engine::SceneTemplate> BuildButton() {
    return Button("PullTabPartyButton", Shape::Lobby);
}

// Measures and address go together: the lobby address here would put the lobby's button into the
// top bar's place.
std::shared_ptr<Engine::SceneTemplate> BuildTopBarHolder() {
    return Holder("TopBarPullTabPartyButtonHolder", Shape::TopBar,
                  Application::EventIconAddresses::TopBarPullTabButton);
}

std::shared_ptr<Engine::SceneTemplate> BuildTopBarButton() {
    return Button("TopBarPullTabPartyButton", Shape::TopBar);
}

}  // namespace Tovak::Views::PullTabButtonTemplates
