#pragma once

#include "partners/contracts/popups/PartnersPopUpViews.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views {

// The lobby's first look at the event: what it is, and a button that closes it.
class PartnersTutorialLobbyPopup : public Application::PartnersTutorialLobbyPopup {
public:
    using Level = Di::Level<PartnersTutorialLobbyPopup, Application::PartnersTutorialLobbyPopup>;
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
