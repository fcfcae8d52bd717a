#include "social/views/leaderboard/FriendsLeaderboardView.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void FriendsLeaderboardView::OnEnable() {
    if (_friendInviteViewModel == nullptr) {
        return;
    }
    _friendInviteViewModel->ResetNewFriendsNotification();
    SetNotificationActive(_friendInviteViewModel->HasNewFriends());
}

void FriendsLeaderboardView::SetNotificationActive(bool value) {
    if (_newFriendsNotification) {
        _newFriendsNotification->SetActive(value);
    }
}

void FriendsLeaderboardView::Clear() {
    cleared_ = true;
}

}  // namespace Tovak::Application::Views
