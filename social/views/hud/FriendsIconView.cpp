/*
 * Keeps the friends icon in step with the invite data. IconStart connects Refresh to the service's
 * update event and calls it once for the first state; after that each update recomputes everything
 * from the service and the view model, so no state is kept between calls.
 */
#include "social/views/hud/FriendsIconView.h"

#include <string>
#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "social/contracts/IFriendInviteService.h"
#include "social/contracts/IFriendInviteViewModel.h"

namespace Tovak::Application {

void FriendsIconView::Init(std::shared_ptr<IFriendInviteService> friendInviteService,
                           std::shared_ptr<IFriendInviteViewModel> friendInviteViewModel) {
    _friendInviteService = std::move(friendInviteService);
    _friendInviteViewModel = std::move(friendInviteViewModel);
}

void FriendsIconView::IconStart() {
    if (_friendInviteService == nullptr) {
        return;
    }
    // The connection goes with the icon, so the handler never outlives it.
    *_dataUpdated = _friendInviteService->OnDataUpdated().Connect([this] { Refresh(); });
    Refresh();
}

void FriendsIconView::Refresh() {
    if (_friendInviteService == nullptr || _friendInviteViewModel == nullptr) {
        return;
    }
    const bool enabled = _friendInviteService->IsReferralSystemEnabled();
    // Turning the object off does not end the connection, so a later update can show the icon
    // again. The marks keep their old state until then.
    Object().SetActive(enabled);
    if (!enabled) {
        return;
    }
    // With 3 unseen invites the general icon is off, the progress icon and a badge reading "3" are
    // on, and the new-friends mark stays off. With 0 unseen and a new friend, the general icon and
    // the mark are on and the badge is off.
    const int unseen = _friendInviteViewModel->NewInvitesCount();
    if (_generalIcon) {
        _generalIcon->SetActive(unseen < 1);
    }
    if (_notSeenProgressIcon) {
        _notSeenProgressIcon->SetActive(unseen > 0);
    }
    if (_badge) {
        _badge->SetActive(unseen > 0);
        if (_badgeCount) {
            _badgeCount->SetText(std::to_string(unseen));
        }
    }
    if (_newFriendsNotification) {
        _newFriendsNotification->SetActive(unseen < 1 &&
                                           (_friendInviteViewModel->HasNewFriends() ||
                                            _friendInviteViewModel->HasNewFriendsRequestsOrSuggestions()));
    }
}

void FriendsIconView::OnIconPressed() {
    if (_friendInviteService != nullptr) {
        _friendInviteService->OpenFriendsPopup(InvitePopupShowTrigger::FRIEND_ICON);
    }
}

void FriendsIconView::OnDestroy() {
    // The handler captures this view, so it is disconnected before the base teardown.
    _dataUpdated->Disconnect();
    AHudIconView::OnDestroy();
}

}  // namespace Tovak::Application
