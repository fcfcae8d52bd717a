#pragma once

#include "framework/popups/APopUpView.h"
#include "framework/popups/ARewardPopUpView.h"

namespace Tovak::Api {
class BonusReward;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The partners event's pop-ups that the overlay pop-ups show; the views land with the event.

class PartnersEventFinishedPopupView : public Framework::ARewardPopUpView {
public:
    using Level = Di::Level<PartnersEventFinishedPopupView, Framework::ARewardPopUpView>;
    virtual void SetData(const Api::BonusReward& bonusReward) = 0;
};

// The event's main screen; nothing is set on it.
class PartnersScreen : public Framework::APopUpView {
public:
    using Level = Di::Level<PartnersScreen, Framework::APopUpView>;
};

class PartnersTutorialLobbyPopup : public Framework::APopUpView {
public:
    using Level = Di::Level<PartnersTutorialLobbyPopup, Framework::APopUpView>;
};

}  // namespace Tovak::Application
