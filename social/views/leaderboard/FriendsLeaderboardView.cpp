/*
 * Links the tab to the invite view model and to the list, and does without whichever of the view
 * model, mark or list is not set.
 */
#include "social/views/leaderboard/FriendsLeaderboardView.h"

#include "platform/engine/scene/SceneObject.h"
#include "social/views/leaderboard/FriendsLeaderboardListAdapter.h"

namespace Tovak::Application::Views {

void FriendsLeaderboardView::OnEnable() {
    if (_friendInviteViewModel == nullptr) {
        return;
    }
    _friendInviteViewModel->ResetNewFriendsNotification();
    // Read back after the reset, so the mark shows what the view model now reports.
    SetNotificationActive(_friendInviteViewModel->HasNewFriends());
}

void FriendsLeaderboardView::SetNotificationActive(bool value) {
    if (_newFriendsNotification) {
        _newFriendsNotification->SetActive(value);
    }
}

void FriendsLeaderboardView::Clear() {
    if (_friendsLeaderboardList) {
        _friendsLeaderboardList->Clear();
    }
}

}  // namespace Tovak::Application::Views
