#pragma once

#include <memory>

#include "framework/popups/APopUpView.h"

namespace Tovak::Application {
class ITutorialViewModel;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// The tutorial's first question: confirmed, the player joins the first guided round; closed, the tutorial
// is skipped. It opens when the lobby starts the tutorial; the back key does not close it.
class TutorialWelcomePopupView : public Framework::APopUpView {
public:
    using Level = Di::Level<TutorialWelcomePopupView, Framework::APopUpView>;

    void Init(std::shared_ptr<ITutorialViewModel> tutorialViewModel);
    using Injection = Di::Method<&TutorialWelcomePopupView::Init>;

    void SetActiveAsClosable(bool) override {}

protected:
    void OnStart() override;

private:
    std::shared_ptr<ITutorialViewModel> _tutorialViewModel;
};

// Opened, confirmed and closed by the tutorial scene; the back key does not close it.
class TutorialJoinPopupView : public Framework::APopUpView {
public:
    using Level = Di::Level<TutorialJoinPopupView, Framework::APopUpView>;
    void SetActiveAsClosable(bool) override {}
};

// Opened, confirmed and closed by the tutorial scene; the back key does not close it.
class WinningPatternsPopupView : public Framework::APopUpView {
public:
    using Level = Di::Level<WinningPatternsPopupView, Framework::APopUpView>;
    void SetActiveAsClosable(bool) override {}
};

}  // namespace Tovak::Application::Views
