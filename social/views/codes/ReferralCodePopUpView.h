#pragma once

#include <memory>
#include <string_view>

#include "economy/contracts/IRewardViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/popups/APopUpView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/rx/CompositeDisposable.h"
#include "social/contracts/IReferralCodeService.h"

namespace Tovak::Application::Views {

// The pop-up where the player types a bonus or referral code. An empty field closes it; a code of fewer
// than 6 or more than 10 characters is refused without a request; any other goes to the code service behind
// the loading screen. An accepted code closes the pop-up and, once the pending rewards are fetched, shows the
// friend-invite reward; a refused one leaves it open for another try. The code is never logged nor put in
// the log context.
class ReferralCodePopUpView : public Framework::APopUpView {
public:
    static constexpr int MinCodeLength = 6;
    static constexpr int MaxCodeLength = 10;

    Engine::Ref<Engine::InputField> _inputCode;
    Engine::Ref<Engine::Button> _submitButton;

    using Level = Di::Level<ReferralCodePopUpView, Framework::APopUpView>;
    using References =
        Engine::References<&ReferralCodePopUpView::_inputCode, &ReferralCodePopUpView::_submitButton>;

    void Init(
        std::shared_ptr<IReferralCodeService> referralCodeService,
        std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreenViewModel,
        std::shared_ptr<IRewardViewModel> rewardViewService);
    using Injection = Di::Method<&ReferralCodePopUpView::Init>;

    // The length of a code as the player sees it: its characters, not its bytes.
    static int CodeLength(std::string_view code);
    void Submit();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void CodeHandled(bool isValid);

    std::shared_ptr<IReferralCodeService> _referralCodeService;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> _transparentLoadingScreenViewModel;
    std::shared_ptr<IRewardViewModel> _rewardViewService;
    bool _waiting = false;
    Engine::NotCopied<Core::EventConnection> _handled;
    Engine::NotCopied<Core::EventConnection> _submit;
    Engine::NotCopied<Rx::CompositeDisposable> _streams;
};

}  // namespace Tovak::Application::Views
