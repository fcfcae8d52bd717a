#pragma once

#include <memory>
#include <string>

#include "app/contracts/IMenuViewModel.h"
#include "economy/contracts/popups/RewardPopUpViews.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

// The round screen's prompt to log in with a social account for a reward: each log-in button closes it
// without collecting, reports the press and starts that provider's log-in. There is no Apple sign-in here.
class LogInPromptRewardPopUpView : public Application::LogInPromptRewardPopUpView {
public:
    Engine::Ref<Engine::Button> _facebookLogInButton;
    Engine::Ref<Engine::Button> _appleLogInButton;
    Engine::Ref<Engine::Button> _googleLogInButton;

    void Init(Di::Optional<IMenuViewModel> menuViewModel) { menuViewModel_ = std::move(menuViewModel); }
    using Level = Di::Level<LogInPromptRewardPopUpView, Application::LogInPromptRewardPopUpView>;
    using Injection = Di::Method<&LogInPromptRewardPopUpView::Init>;
    using References = Engine::References<&LogInPromptRewardPopUpView::_facebookLogInButton,
                                          &LogInPromptRewardPopUpView::_appleLogInButton,
                                          &LogInPromptRewardPopUpView::_googleLogInButton>;

    // Closing never collects: the reward comes with the log-in.
    void Close() override { CloseAnyway(); }
    void SendLogInAnalytics(const std::string& provider);

protected:
    void OnStart() override;

private:
    void Wire(const Engine::Ref<Engine::Button>& button, const char* provider, void (IMenuViewModel::*logIn)());

    std::shared_ptr<IMenuViewModel> menuViewModel_;
};

}  // namespace Tovak::Application::Views
