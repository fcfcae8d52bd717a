#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "onboarding/contracts/IEmailCollectionViewModel.h"
#include "onboarding/contracts/popups/OnboardingPopUpViews.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/native/IUrlOpener.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Application::Views {

// The e-mail share pop-up: the address with the acceptance of the terms on the first panel, the six-digit
// code sent to it on the second, with a countdown of 180 s before a new code may be asked for. A failed
// share shows the generic error and closes the pop-up; a wrong code shakes the confirm button, reddens the
// field, shows the wrong-code text and empties the field 3 s later. The address and the code never reach a
// log line, the log context or analytics.
class EmailSharePopupView : public Application::EmailSharePopupView {
public:
    static constexpr double EmailSendCooldown = 180;
    static constexpr int CodeLength = 6;
    static constexpr float WrongCodeRise = 20;

    Engine::Ref<Engine::SceneObject> _emailSharePanel;
    Engine::Ref<Engine::InputField> _emailInputField;
    Engine::Ref<Engine::Toggle> _policyToggle;
    Engine::Ref<Engine::Button> _sendEmailButton;
    Engine::Ref<Engine::Button> _termsOfServiceButton;
    Engine::Ref<Engine::Button> _privacyPolicyButton;
    Engine::Ref<Engine::SceneObject> _codeConfirmPanel;
    Engine::Ref<Engine::Label> _userEmailText;
    Engine::Ref<Engine::Label> _wrongCodeText;
    Engine::Ref<Engine::InputField> _codeInputField;
    Engine::Ref<Engine::Button> _confirmCodeButton;
    Engine::Ref<Engine::Button> _resendCodeButton;
    Engine::Ref<Engine::Label> _resendCodeText;

    using Level = Di::Level<EmailSharePopupView, Application::EmailSharePopupView>;
    using References =
        Engine::References<&EmailSharePopupView::_emailSharePanel, &EmailSharePopupView::_emailInputField,
                           &EmailSharePopupView::_policyToggle, &EmailSharePopupView::_sendEmailButton,
                           &EmailSharePopupView::_termsOfServiceButton,
                           &EmailSharePopupView::_privacyPolicyButton,
                           &EmailSharePopupView::_codeConfirmPanel, &EmailSharePopupView::_userEmailText,
                           &EmailSharePopupView::_wrongCodeText, &EmailSharePopupView::_codeInputField,
                           &EmailSharePopupView::_confirmCodeButton, &EmailSharePopupView::_resendCodeButton,
                           &EmailSharePopupView::_resendCodeText>;

    void Init(std::shared_ptr<IEmailCollectionViewModel> emailCollectionViewModel,
              std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUpViewModel,
              Di::Optional<Framework::IAudioService> audioService,
              Di::Optional<Native::IUrlOpener> urlOpener);
    using Injection = Di::Method<&EmailSharePopupView::Init>;

    void Open() override;

    // Six ASCII digits, as typed: a sign, a space or another digit makes it no code.
    static std::optional<int> ParseCode(std::string_view text);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void UpdateSendButtonState();
    void UpdateConfirmButtonState();
    void ShareEmail();
    void SendCode();
    void ShowPanel(bool codePanel);
    void StartResendCodeButtonTimer();
    void ResetPopup();
    void HandleWrongCode();
    Tasks::Task<> ShareEmailAsync();
    Tasks::Task<> SendCodeAsync();
    Core::DateTime UtcNow() const;

    std::shared_ptr<IEmailCollectionViewModel> _emailCollectionViewModel;
    std::shared_ptr<Framework::IGenericPopUpViewModel> _genericPopUpViewModel;
    std::shared_ptr<Framework::IAudioService> _audioService;
    std::shared_ptr<Native::IUrlOpener> _urlOpener;
    Core::DateTime _lastEmailSentTime;
    std::string _email;
    int _verificationCode = 0;
    Engine::RoutineId countdown_ = 0;
    Engine::RoutineId feedback_ = 0;
    Engine::NotCopied<std::optional<Tween::Tweener>> shake_;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::Application::Views
