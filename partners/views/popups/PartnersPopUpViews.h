#pragma once

#include <cstddef>
#include <memory>

#include "partners/contracts/IPartnersViewModel.h"
#include "partners/contracts/popups/PartnersPopUpViews.h"
#include "platform/core/Event.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views {

// The lobby's first look at the event: what it is, and the lobby button lifted above the pop-up, moved a
// little towards the screen's middle, with a hand on it. The panel stands aside, so that the lifted button
// and the hand lie beside it, clear of its texts. A tap on the lifted button opens the hub and closes the
// pop-up, and so does LET'S GO; closing, by any way out, puts the button back.
class PartnersTutorialLobbyPopup : public Application::PartnersTutorialLobbyPopup {
public:
    static constexpr float ButtonShift = 130;

    // How far the panel stands aside from the middle, away from the lifted button's side of the screen.
    static constexpr float PanelShift = 135;

    Engine::Ref<Engine::SceneObject> _hand;
    Engine::Ref<Engine::RectTransform> _panel;
    using Level = Di::Level<PartnersTutorialLobbyPopup, Application::PartnersTutorialLobbyPopup>;
    using References =
        Engine::References<&PartnersTutorialLobbyPopup::_hand, &PartnersTutorialLobbyPopup::_panel>;
    void Init(std::shared_ptr<IPartnersViewModel> partners) { partners_ = std::move(partners); }
    using Injection = Di::Method<&PartnersTutorialLobbyPopup::Init>;

    void Open() override;
    void Confirm() override;
    void PlayCloseAnimation() override;

private:
    std::shared_ptr<IPartnersViewModel> partners_;
    Engine::Ref<Engine::SceneObject> button_;
    Engine::Ref<Engine::SceneObject> previousParent_;
    Engine::Vector3 previousPosition_{};
    std::size_t previousSibling_ = 0;
    Engine::NotCopied<Core::EventConnection> clicked_;
};

// The ended event's reward: its payout on one line; collecting runs the opener's action once.
class PartnersEventFinishedPopupView : public Application::PartnersEventFinishedPopupView {
public:
    Engine::Ref<Engine::Label> _payoutText;
    using Level = Di::Level<PartnersEventFinishedPopupView, Application::PartnersEventFinishedPopupView>;
    using References = Engine::References<&PartnersEventFinishedPopupView::_payoutText>;

    void SetData(const Api::BonusReward& bonusReward) override;
};

}  // namespace Tovak::Application::Views
