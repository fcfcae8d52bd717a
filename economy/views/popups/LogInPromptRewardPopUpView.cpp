/*
 * Connects the provider buttons to the menu view model's log-in calls through one shared helper
 * and sets which of them are visible. A click plays the tap sound, closes the pop-up, reports the
 * provider and then starts the log-in.
 */
#include "economy/views/popups/LogInPromptRewardPopUpView.h"

#include "framework/analytics/AnalyticsEvent.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void LogInPromptRewardPopUpView::OnStart() {
    Application::LogInPromptRewardPopUpView::OnStart();
    Wire(_facebookLogInButton, "facebook", &IMenuViewModel::LinkFacebook);
    Wire(_appleLogInButton, "apple_sign_in", &IMenuViewModel::SignInWithApple);
    Wire(_googleLogInButton, "google", &IMenuViewModel::LogInWithGoogle);
    // Visibility is set apart from the wiring: the Apple button has its handler but stays hidden.
    // A button that is not bound is skipped.
    for (const auto& [button, shown] : {std::pair{&_facebookLogInButton, true}, std::pair{&_googleLogInButton, true},
                                        std::pair{&_appleLogInButton, false}}) {
        if (Engine::Button* live = button->Get()) {
            live->Object().SetActive(shown);
        }
    }
}

// The member pointer lets one handler serve all providers. The handler keeps the raw provider
// pointer, so it must outlive the view, as the string literals passed in OnStart do.
void LogInPromptRewardPopUpView::Wire(const Engine::Ref<Engine::Button>& button, const char* provider,
                                      void (IMenuViewModel::*logIn)()) {
    Engine::Button* target = button.Get();
    if (target == nullptr) {
        return;
    }
    // Tied to the view's destruction because the handler captures this.
    DisposeOnDestroy().Add(target->OnClickAsObservable().Subscribe([this, provider, logIn](Rx::Unit) {
        if (AudioService != nullptr) {
            AudioService->PlaySound(Framework::AudioItem::ButtonTap);
        }
        Close();
        SendLogInAnalytics(provider);
        if (menuViewModel_ != nullptr) {
            ((*menuViewModel_).*logIn)();
        }
    }));
}

void LogInPromptRewardPopUpView::SendLogInAnalytics(const std::string& provider) {
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::login_button_press,
        Framework::AnalyticsData{{"log_in_location", std::string("round_popup")}, {"type", provider}, {"log_out", false}});
}

}  // namespace Tovak::Application::Views
