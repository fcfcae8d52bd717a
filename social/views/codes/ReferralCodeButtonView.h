#pragma once

#include <memory>

#include "lobby/contracts/views/AHudIconView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "social/contracts/IReferralCodeService.h"
#include "social/contracts/popups/ISocialPopUps.h"

namespace Tovak::Application::Views {

// The top bar's referral-code icon: usable and shown while the server offers codes (and none has been
// accepted yet), checked again after each code's answer. A tap opens the code pop-up.
class ReferralCodeButtonView : public AHudIconView {
public:
    using Level = Di::Level<ReferralCodeButtonView, AHudIconView>;

    void Init(std::shared_ptr<IReferralCodeService> referralCodeService,
              std::shared_ptr<ISocialPopUps> overlayPopUpViewModel);
    using Injection = Di::Method<&ReferralCodeButtonView::Init>;

protected:
    void IconStart() override;
    void OnIconPressed() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IReferralCodeService> _referralCodeService;
    std::shared_ptr<ISocialPopUps> _overlayPopUpViewModel;
    Engine::NotCopied<Core::EventConnection> _handled;
};

}  // namespace Tovak::Application::Views
