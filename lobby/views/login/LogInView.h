#pragma once

#include <memory>
#include <string>

#include "app/contracts/ILogInViewModel.h"
#include "framework/ui/WheelPicker.h"
#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/native/IUrlOpener.h"

namespace Tovak::Application::Views {

class GuestLogInPopupView;

// The log-in screen: a new player or a returning one, the returning player's Facebook, Google and guest
// buttons, the optional referral code, the privacy policy and the age screen with its wheel. It decides
// nothing: the log-in service shows it through its events and hears the player's choices back, each with
// the referral code typed. Both screens stay hidden until the service speaks.
class LogInView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::SceneObject> _ageValidation;
    Engine::Ref<Engine::SceneObject> _logInScreen;
    Engine::Ref<GuestLogInPopupView> _guestLogInPopUp;
    Engine::Ref<Engine::Button> _facebookButton;
    Engine::Ref<Engine::Button> _guestButton;
    Engine::Ref<Engine::Button> _privacyPolicyButton;
    Engine::Ref<Engine::Button> _submitAgeButton;
    Engine::Ref<Engine::Button> _appleSignInButton;
    Engine::Ref<Engine::Button> _googleLogInButton;
    Engine::Ref<Engine::InputField> _refCodeInputField;
    Engine::Ref<Framework::WheelPicker> _agePicker;
    Engine::Ref<Engine::Button> _newPlayerButton;
    Engine::Ref<Engine::Button> _returningPlayerButton;
    Engine::Ref<Engine::SceneObject> _twoScreensLogInButtons;
    using Level = Di::Level<LogInView, Framework::ADisposableView>;
    using References = Engine::References<
        &LogInView::_ageValidation, &LogInView::_logInScreen, &LogInView::_guestLogInPopUp,
        &LogInView::_facebookButton, &LogInView::_guestButton, &LogInView::_privacyPolicyButton,
        &LogInView::_submitAgeButton, &LogInView::_appleSignInButton, &LogInView::_googleLogInButton,
        &LogInView::_refCodeInputField, &LogInView::_agePicker, &LogInView::_newPlayerButton,
        &LogInView::_returningPlayerButton, &LogInView::_twoScreensLogInButtons>;

    LogInView() = default;
    LogInView(const LogInView& other) = default;

    // The URL opener takes the privacy-policy page to the system's browser.
    void Init(std::shared_ptr<ILogInViewModel> logInViewModel, Di::Optional<Native::IUrlOpener> urlOpener);
    using Injection = Di::Method<&LogInView::Init>;

    void SetInputActive(bool active);
    void OpenGuestLoginPopup();
    void SendLoginButtonPressAnalyticEvent(const std::string& type);
    void SelectReturningPLayerLogInMethod();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnLogInButton(Engine::Button& button, const std::function<void()>& action);
    std::string RefCode() const;
    bool AgeSubmittable() const;
    void PlayTap();

    std::shared_ptr<ILogInViewModel> _logInViewModel;
    std::shared_ptr<Native::IUrlOpener> urlOpener_;
    bool inputActive_ = false;
};

}  // namespace Tovak::Application::Views
