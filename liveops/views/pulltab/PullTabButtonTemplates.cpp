#include "liveops/views/pulltab/PullTabButtonTemplates.h"

#include "framework/ui/ViewKit.h"
#include "liveops/contracts/views/EventIconAddresses.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "liveops/views/pulltab/PullTabPartyButtonView.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Views::PullTabButtonTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

constexpr Engine::Vector2 Size{190, 240};
constexpr Color Paper = Color::FromBytes(0xF2, 0x9B, 0x38);

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildHolder() {
    auto holder = Engine::SceneTemplate::Create<RectTransform>("PullTabPartyButtonHolder");
    Engine::SceneObject& root = holder->Root();
    root.TransformAs<RectTransform>().SetSizeDelta({Size.x, Size.y});
    // The lobby's icon column stacks its containers at their preferred heights.
    root.AddComponent<Engine::LayoutElement>().SetPreferredHeight(Size.y);
    root.AddComponent<PullTabPartyAddressableButtonView>()._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(Application::EventIconAddresses::LobbyPullTabButton);
    return holder;
}

std::shared_ptr<Engine::SceneTemplate> BuildButton() {
    auto button = Engine::SceneTemplate::Create<RectTransform>("PullTabPartyButton");
    Engine::SceneObject& root = button->Root();
    root.TransformAs<RectTransform>().SetSizeDelta({Size.x, Size.y});
    auto& view = root.AddComponent<PullTabPartyButtonView>();
    RectTransform& disc = Kit::PlaceFromTop(root, "BTN_PullTab", {0, 0}, {150, 150});
    Engine::Image& face = Kit::AddImage(disc, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple);
    // The ticket shakes inside the disc, which keeps its place.
    RectTransform& ticket = Kit::Centred(disc.Object(), "IMG_Ticket", {96, 66});
    Kit::AddImage(ticket, "UI/Panel", Kit::Palette::Cell).SetRaycastTarget(false);
    Kit::AddImage(
        Kit::Place(ticket.Object(), "IMG_Strip", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-12, 24}),
        "UI/Panel", Paper)
        .SetRaycastTarget(false);
    auto& tap = disc.Object().AddComponent<Engine::Button>();
    tap.SetTargetGraphic(&face);
    view._button = &tap;
    view._icon = &ticket.Object();

    RectTransform& balance = Kit::PlaceFromTop(root, "Balance", {0, 118}, {130, 46});
    Kit::AddImage(balance, "UI/Pill", Kit::Palette::Panel);
    Engine::Label& amount =
        Kit::AddLabel(Kit::Inset(balance.Object(), "TMP_Tokens", 8), "0", 30, Kit::Palette::Gold);
    amount.SetWordWrapping(false);
    view._tokensAmountText = &amount;
    view._flyingTokenTarget = &balance.Object();

    RectTransform& timer = Kit::PlaceFromTop(root, "Timer", {0, 172}, {190, 56});
    Kit::AddImage(timer, "UI/Pill", Color(0, 0, 0, 0.55f));
    Engine::Label& left = Kit::AddLabel(Kit::Inset(timer.Object(), "TMP_Timer", 10), "", 30, Color::White());
    left.SetWordWrapping(false);
    auto& countdown = timer.Object().AddComponent<Application::EventIconTimerView>();
    countdown._timerText = &left;
    view._eventIconTimer = &countdown;

    // The tooltip at the icon's left, its tip pointing at the disc.
    RectTransform& tooltip =
        Kit::Place(root, "GRP_Tooltip", {0.5f, 1}, {0.5f, 1}, {1, 0.5f}, {-80, -75}, {440, 130});
    Engine::LayoutIntent::Declare(tooltip.Object(), Engine::LayoutIntent::LiesOver,
                                  "the token-limit tooltip shows over the lobby for a few seconds");
    Engine::Image& back = Kit::AddImage(tooltip, "UI/Panel", Kit::Palette::Cell);
    RectTransform& tip =
        Kit::Place(tooltip.Object(), "IMG_Tip", {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 30});
    tip.SetLocalEulerAngles({0, 0, 45});
    Kit::AddImage(tip, "UI/Panel", Kit::Palette::Cell, Engine::ImageType::Simple).SetRaycastTarget(false);
    Engine::Label& text = Kit::AddLabel(Kit::Inset(tooltip.Object(), "TMP_Tooltip", 16), "", 34,
                                        Kit::Palette::Ink, Engine::FontStyle::Normal);
    text.SetWordWrapping(true);
    view._tooltipText = &text;
    auto& hide = tooltip.Object().AddComponent<Engine::Button>();
    hide.SetTargetGraphic(&back);
    view._tooltipButton = &hide;
    view._tooltipCanvasGroup = &tooltip.Object().AddComponent<Engine::CanvasGroup>();
    view._tooltipPanel = &tooltip.Object();
    tooltip.Object().SetActive(false);
    return button;
}

}  // namespace Tovak::Views::PullTabButtonTemplates
