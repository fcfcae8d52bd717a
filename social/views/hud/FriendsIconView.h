#pragma once

#include <memory>

#include "lobby/contracts/ILobbyViewModel.h"
#include "lobby/contracts/views/AHudIconView.h"
#include "platform/engine/scene/NotCopied.h"
#include "social/contracts/IFriendInviteService.h"
#include "social/contracts/IFriendInviteViewModel.h"

namespace Tovak::Engine {
class Label;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The top bar's friends icon: shown while the referral programme is on; unseen invites show the
// unseen-progress icon with their count on the badge, else new friends, requests or suggestions show the
// mark. A tap opens the friends pop-up.
class FriendsIconView : public AHudIconView {
public:
    Engine::Ref<Engine::SceneObject> _generalIcon;
    Engine::Ref<Engine::SceneObject> _notSeenProgressIcon;
    // May be left unset: the badge's object, and its count.
    Engine::Ref<Engine::SceneObject> _badge;
    Engine::Ref<Engine::Label> _badgeCount;
    Engine::Ref<Engine::SceneObject> _newFriendsNotification;

    using Level = Di::Level<FriendsIconView, AHudIconView>;
    using References =
        Engine::References<&FriendsIconView::_generalIcon, &FriendsIconView::_notSeenProgressIcon,
                           &FriendsIconView::_badge, &FriendsIconView::_badgeCount,
                           &FriendsIconView::_newFriendsNotification>;

    void Init(std::shared_ptr<IFriendInviteService> friendInviteService,
              std::shared_ptr<IFriendInviteViewModel> friendInviteViewModel);
    using Injection = Di::Method<&FriendsIconView::Init>;

    void Refresh();

protected:
    void IconStart() override;
    void OnIconPressed() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IFriendInviteService> _friendInviteService;
    std::shared_ptr<IFriendInviteViewModel> _friendInviteViewModel;
    Engine::NotCopied<Core::EventConnection> _dataUpdated;
};

}  // namespace Tovak::Application
