#pragma once

#include <memory>

#include "app/contracts/ILogInViewModel.h"
#include "app/contracts/IPlayerViewModel.h"
#include "framework/popups/APopUpView.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views {

// Shows the guest name the server gave and asks the player to take it: confirming or closing the pop-up
// each tells the log-in service once that the name is confirmed.
class GuestLogInPopupView : public Framework::APopUpView {
public:
    Engine::Ref<Engine::Label> _guestNameText;
    using Level = Di::Level<GuestLogInPopupView, Framework::APopUpView>;
    using References = Engine::References<&GuestLogInPopupView::_guestNameText>;

    GuestLogInPopupView() = default;
    GuestLogInPopupView(const GuestLogInPopupView& other) = default;

    void Init(std::shared_ptr<ILogInViewModel> logInViewModel,
              std::shared_ptr<IPlayerViewModel> playerViewModel);
    using Injection = Di::Method<&GuestLogInPopupView::Init>;

    void Open() override;

protected:
    void OnStart() override;

private:
    std::shared_ptr<ILogInViewModel> _logInViewModel;
    std::shared_ptr<IPlayerViewModel> _playerViewModel;
};

}  // namespace Tovak::Application::Views
