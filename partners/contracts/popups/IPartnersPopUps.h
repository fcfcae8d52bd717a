#pragma once

#include "framework/contracts/IOverlayPopUpViewModel.h"

namespace Tovak::Api {
class BonusReward;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The partners event's pop-ups over the lobby and the game, through the one gatekeeper
// (Framework::IOverlayPopUpViewModel): its screen, its tutorial and its end's reward. Each stream is as the
// gatekeeper's. Main thread only.
class IPartnersPopUps {
public:
    using CollectAction = Framework::IOverlayPopUpViewModel::CollectAction;
    using Stream = Framework::IOverlayPopUpViewModel::Stream;

    virtual ~IPartnersPopUps() = default;

    // On top of other pop-ups.
    virtual Stream ShowPartners() = 0;
    // The lobby's pointer at the partners button: the lobby asks at each visit while the server still offers
    // the onboarding, which only the hub's tutorial ends, and each ask opens it.
    virtual Stream ShowPartnersTutorial() = 0;
    virtual Stream ShowPartnersEventFinishedPopUp(const Api::BonusReward& bonusReward,
                                                  CollectAction doOnCollect) = 0;
};

}  // namespace Tovak::Application
