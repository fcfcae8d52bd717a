#pragma once

#include <memory>
#include <string>

#include "app/contracts/IMenuViewModel.h"
#include "framework/images/IImageViewModel.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"
#include "social/contracts/IFriendInviteViewModel.h"
#include "social/contracts/popups/SocialPopUpViews.h"

namespace Tovak::Application::Views {

// The greeting for a player who came through a friend's invite: the inviter's avatar (when there is an
// address for it) and name, and a button to start playing; the log-in buttons link Facebook or log in with
// Google. The avatar's request is released with the pop-up.
class ReferralFriendInviteePopupView : public Application::ReferralFriendInviteePopupView {
public:
    Engine::Ref<Engine::SceneObject> _loginButtons;
    Engine::Ref<Engine::Button> _generalButton;
    Engine::Ref<Engine::Image> _inviterAvatar;
    Engine::Ref<Engine::Label> _inviterName;
    Engine::Ref<Engine::Button> _facebookButton;
    Engine::Ref<Engine::Button> _googleButton;
    Engine::Ref<Engine::Button> _appleButton;

    using Level = Di::Level<ReferralFriendInviteePopupView, Application::ReferralFriendInviteePopupView>;
    using References = Engine::References<
        &ReferralFriendInviteePopupView::_loginButtons, &ReferralFriendInviteePopupView::_generalButton,
        &ReferralFriendInviteePopupView::_inviterAvatar, &ReferralFriendInviteePopupView::_inviterName,
        &ReferralFriendInviteePopupView::_facebookButton, &ReferralFriendInviteePopupView::_googleButton,
        &ReferralFriendInviteePopupView::_appleButton>;

    void Init(std::shared_ptr<IFriendInviteViewModel> friendInviteViewModel,
              std::shared_ptr<Framework::IImageViewModel> imageViewModel,
              std::shared_ptr<IMenuViewModel> menuViewModel);
    using Injection = Di::Method<&ReferralFriendInviteePopupView::Init>;

    void SetData(bool isPlayerLoggedIn, const std::string& playerName, const std::string& avatarUrl) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IFriendInviteViewModel> _friendInviteViewModel;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    std::shared_ptr<IMenuViewModel> _menuViewModel;
    Engine::NotCopied<Rx::SerialDisposable> _inviterImageHandle;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::Application::Views
