#pragma once

#include <memory>
#include <string>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "social/contracts/InvitePopupShowTrigger.h"

namespace Tovak::Api {
class InviterInfoResponse;
enum FriendshipOperation : int;
enum FriendshipStatus : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The friend invitations as their views see them.
class IFriendInviteViewModel {
public:
    virtual ~IFriendInviteViewModel() = default;

    // Fetches the referral track; a server refusal switches the referral feature off and finishes.
    virtual Rx::Observable<Rx::Unit> UpdateInfo() = 0;
    // The details of the player who invited this one; fails with the request's errors.
    virtual Rx::Observable<std::shared_ptr<const Api::InviterInfoResponse>> GetInviterInfo() = 0;
    // The friends pop-up when the referral feature is on, finishing when it has closed; else at once.
    virtual Rx::Observable<Rx::Unit> ShowFriendsPopUp(InvitePopupShowTrigger trigger, bool openOnLeaderboard,
                                                      bool showImmediately) = 0;
    // The player's friendship with another player (a bot by its id and name); one value, then the end.
    virtual Rx::Observable<Api::FriendshipStatus> GetFriendshipStatus(const std::string& friendId) = 0;
    // Changes the friendship (an invite from the chat...); true when the server took it.
    virtual Rx::Observable<bool> UpdateFriendshipStatus(const std::string& friendId,
                                                        Api::FriendshipOperation operation) = 0;
};

}  // namespace Tovak::Application
