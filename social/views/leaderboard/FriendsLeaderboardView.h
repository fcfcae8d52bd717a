#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "social/contracts/IFriendInviteViewModel.h"
#include "social/views/leaderboard/FriendsLeaderboardListAdapter.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The friends pop-up's leaderboard tab: showing it clears the new-friends flag and hides the tab's mark.
class FriendsLeaderboardView : public Framework::ADisposableView {
public:
    Engine::Ref<FriendsLeaderboardListAdapter> _friendsLeaderboardList;
    // The tab's new-friends mark (on the tab's button, outside this view's object).
    Engine::Ref<Engine::SceneObject> _newFriendsNotification;

    using Level = Di::Level<FriendsLeaderboardView, Framework::ADisposableView>;
    using References = Engine::References<&FriendsLeaderboardView::_friendsLeaderboardList,
                                          &FriendsLeaderboardView::_newFriendsNotification>;

    void Init(std::shared_ptr<IFriendInviteViewModel> friendInviteViewModel) {
        _friendInviteViewModel = std::move(friendInviteViewModel);
    }
    using Injection = Di::Method<&FriendsLeaderboardView::Init>;

    void SetNotificationActive(bool value);
    // The list loads again when it is next shown.
    void Clear();

protected:
    void OnEnable() override;

private:
    std::shared_ptr<IFriendInviteViewModel> _friendInviteViewModel;
};

}  // namespace Tovak::Application::Views
