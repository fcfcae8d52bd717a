#pragma once

#include <memory>

#include "framework/popups/APopUpOpener.h"
#include "partners/contracts/popups/IPartnersPopUps.h"
#include "platform/di/Declarations.h"

namespace Tovak::Application {

// The partners event's pop-ups' opener on the one gatekeeper, each from the template at its address
// (PartnersPopUpAddresses); until the partners event registers its views there, a request fails, logged,
// as any pop-up whose view is missing. Main thread only.
class PartnersPopUpService final : public Framework::APopUpOpener, public IPartnersPopUps {
public:
    using CollectAction = IPartnersPopUps::CollectAction;
    using Stream = IPartnersPopUps::Stream;
    using Interfaces = Di::Interfaces<IPartnersPopUps>;
    using Dependencies = Di::Dependencies<Framework::IOverlayPopUpViewModel>;

    explicit PartnersPopUpService(std::shared_ptr<Framework::IOverlayPopUpViewModel> gatekeeper)
        : APopUpOpener(std::move(gatekeeper)) {}

    Stream ShowPartners() override;
    Stream ShowPartnersTutorial() override;
    Stream ShowPartnersEventFinishedPopUp(const Api::BonusReward& bonusReward,
                                          CollectAction doOnCollect) override;
};

}  // namespace Tovak::Application
