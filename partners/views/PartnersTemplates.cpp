#include "partners/views/PartnersTemplates.h"

#include <string>

#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/popups/PopUpTimerView.h"
#include "partners/contracts/PartnersButtonAddress.h"
#include "partners/contracts/popups/PartnersPopUpAddresses.h"
#include "partners/views/PartnersKit.h"
#include "partners/views/hub/PartnersScreenTemplate.h"
#include "partners/views/lobby/PartnersLobbyButtonView.h"
#include "partners/views/popups/PartnersPopUpViews.h"
#include "partners/views/popups/PartnersRewardPopUpView.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views::PartnersTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using namespace PartnersKit;

constexpr Engine::Vector2 LobbyButtonSize{190, 240};

// Two partners' discs side by side, holding hands over the event's coral heart.
void AddPartnersPicture(Engine::SceneObject& panel, float top) {
    for (float x : {-110.0f, 110.0f}) {
        Engine::RectTransform& disc =
            Kit::PlaceFromTop(panel, x < 0 ? "IMG_You" : "IMG_Partner", {x, top}, {200, 200});
        Kit::AddImage(disc, "UI/Circle", x < 0 ? Palette::Teal : Palette::Blue, Engine::ImageType::Simple);
        Kit::AddImage(Kit::Centred(disc.Object(), "Ring", {200, 200}), "UI/Ring", Palette::Gold,
                      Engine::ImageType::Simple);
        Kit::AddImage(Kit::Centred(disc.Object(), "Icon", {110, 110}), "Icons/Smile", Engine::Color::White(),
                      Engine::ImageType::Simple);
    }
    Kit::AddImage(Kit::PlaceFromTop(panel, "IMG_Heart", {0, top + 130}, {110, 110}), "Icons/Heart", Coral,
                  Engine::ImageType::Simple);
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildTutorialLobbyPopup() {
    // Narrow enough to stand aside of the lobby's icon column, where the lifted button and its hand go.
    Frame frame = BuildFrame("PartnersTutorialLobbyPopup", "PARTNERS", {640, 1060});
    Engine::SceneObject& panel = *frame.panel;
    AddPartnersPicture(panel, 190);
    AddText(panel, "TMP_Headline", "Team up with your friends!", {0, 460}, {560, 130}, 50, Palette::Gold);
    AddText(panel, "TMP_Description",
            "Invite up to four partners, spin the wheel with partner tokens and reach milestones together "
            "for rewards and a grand prize.",
            {0, 610}, {560, 260}, 38, Palette::Cell, false);
    auto& view = frame.popUp->Root().AddComponent<PartnersTutorialLobbyPopup>();
    view._closeButton = frame.closeButton;
    view._panel = &panel.TransformAs<Engine::RectTransform>();
    view._confirmButton =
        &AddButton(panel, "BTN_Confirm", "LET'S GO", {0, 895}, {420, 130}, Palette::Green, 54);
    // The hand that points at the lifted lobby button from its right.
    Engine::RectTransform& hand = Kit::Centred(frame.popUp->Root(), "Hand", {10, 10});
    Engine::RectTransform& arrow = Kit::Centred(hand.Object(), "IMG_Hand", {120, 120});
    arrow.SetAnchoredPosition({150, 0});
    Kit::AddImage(Kit::Centred(arrow.Object(), "Disc", {120, 120}), "UI/Circle", Palette::Gold,
                  Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(arrow.Object(), "Icon", {80, 80}), "Icons/Back", Palette::Ink,
                  Engine::ImageType::Simple);
    hand.Object().SetActive(false);
    view._hand = &hand.Object();
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildLobbyButtonHolder() {
    auto holder = Engine::SceneTemplate::Create<Engine::RectTransform>("PartnersButtonHolder");
    Engine::SceneObject& root = holder->Root();
    root.TransformAs<Engine::RectTransform>().SetSizeDelta({LobbyButtonSize.x, LobbyButtonSize.y});
    // The lobby's icon column stacks its containers at their heights; a full column shrinks a container
    // towards its minimum height, so the place keeps the button's whole height as the other icons do.
    auto& element = root.AddComponent<Engine::LayoutElement>();
    element.SetMinHeight(LobbyButtonSize.y);
    element.SetPreferredHeight(LobbyButtonSize.y);
    root.AddComponent<AddressablePartnersButtonView>()._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(LobbyButtonAddress);
    return holder;
}

std::shared_ptr<Engine::SceneTemplate> BuildLobbyButton() {
    auto button = Engine::SceneTemplate::Create<Engine::RectTransform>("PartnersLobbyButton");
    Engine::SceneObject& root = button->Root();
    root.TransformAs<Engine::RectTransform>().SetSizeDelta({LobbyButtonSize.x, LobbyButtonSize.y});
    auto& view = root.AddComponent<PartnersLobbyButtonView>();
    Engine::RectTransform& disc = Kit::PlaceFromTop(root, "BTN_Partners", {0, 0}, {150, 150});
    Engine::Image& face = Kit::AddImage(disc, "UI/Circle", Coral, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(disc.Object(), "Ring", {150, 150}), "UI/Ring", Palette::Gold,
                  Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(disc.Object(), "Icon", {90, 90}), "Icons/Heart", Engine::Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& tap = disc.Object().AddComponent<Engine::Button>();
    tap.SetTargetGraphic(&face);
    view._button = &tap;
    Engine::RectTransform& tokens = Kit::PlaceFromTop(root, "Tokens", {-40, 118}, {110, 44});
    Kit::AddImage(tokens, "UI/Pill", Palette::Panel);
    view._playerTokens =
        &Kit::AddLabel(Kit::Inset(tokens.Object(), "TMP_Tokens", 6), "", 28, Engine::Color::White());
    Engine::RectTransform& dot = Kit::PlaceFromTop(root, "IMG_RedDot", {56, 4}, {40, 40});
    Kit::AddImage(dot, "UI/Circle", Palette::Pink, Engine::ImageType::Simple);
    dot.Object().SetActive(false);
    view._notificationMark = &dot.Object();
    Engine::RectTransform& timer = Kit::PlaceFromTop(root, "Timer", {0, 168}, {190, 56});
    Kit::AddImage(timer, "UI/Pill", Palette::Background);
    view._timerLabel =
        &Kit::AddLabel(Kit::Inset(timer.Object(), "TMP_Timer", 8), "", 30, Engine::Color::White());
    return button;
}

std::shared_ptr<Engine::SceneTemplate> BuildEventEndedPopup() {
    Frame frame = BuildFrame("PartnersEventEndedPopup", "EVENT ENDED", {900, 900});
    Engine::SceneObject& panel = *frame.panel;
    AddText(panel, "TMP_Description",
            "The partners event is over. Your leftover partner tokens became:", {0, 200}, {780, 160}, 42,
            Palette::Cell, false);
    Engine::RectTransform& row = AddPanel(panel, "Payout", {0, 390}, {700, 180}, Track);
    auto& view = frame.popUp->Root().AddComponent<PartnersEventFinishedPopupView>();
    view._payoutText = &Kit::AddLabel(Kit::Inset(row.Object(), "TMP_Payout", 20), "", 72, Palette::Gold);
    view._closeButton = frame.closeButton;
    view._confirmButton =
        &AddButton(panel, "BTN_Collect", "COLLECT", {0, 700}, {460, 130}, Palette::Green, 54);
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildRewardPopup(std::string name, std::string title,
                                                        std::string description) {
    Frame frame = BuildFrame(std::move(name), std::move(title), {900, 900});
    Engine::SceneObject& panel = *frame.panel;
    AddPartnersPicture(panel, 190);
    AddText(panel, "TMP_Description", std::move(description), {0, 430}, {780, 110}, 42, Palette::Cell, false);
    Engine::RectTransform& row = AddPanel(panel, "Payout", {0, 560}, {760, 130}, Track);
    auto& view = frame.popUp->Root().AddComponent<PartnersRewardPopUpView>();
    view._payoutText = &Kit::AddLabel(Kit::Inset(row.Object(), "TMP_Payout", 20), "", 54, Palette::Gold);
    view._closeButton = frame.closeButton;
    view._confirmButton =
        &AddButton(panel, "BTN_Collect", "COLLECT", {0, 730}, {460, 130}, Palette::Green, 54);
    return frame.popUp;
}

void Add(Engine::AssetCatalog& catalog) {
    namespace Addresses = PartnersPopUpAddresses;
    catalog.Add<Engine::SceneTemplate>(std::string(PartnersButtonAddress),
                                       [] { return BuildLobbyButtonHolder(); });
    catalog.Add<Engine::SceneTemplate>(LobbyButtonAddress, [] { return BuildLobbyButton(); });
    catalog.Add<Engine::SceneTemplate>(std::string(Addresses::PartnersMainPopUp),
                                       [] { return PartnersScreenTemplate::Build(); });
    catalog.Add<Engine::SceneTemplate>(std::string(Addresses::PartnersTutorialPopUp),
                                       [] { return BuildTutorialLobbyPopup(); });
    catalog.Add<Engine::SceneTemplate>(std::string(Addresses::PartnersEventEndedPopUp),
                                       [] { return BuildEventEndedPopup(); });
}

}  // namespace Tovak::Application::Views::PartnersTemplates
