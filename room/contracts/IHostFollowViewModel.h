#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
enum LiveShowStatus : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The hosts the player follows, and following the room's live host (one id, or several joined by "&").
class IHostFollowViewModel {
public:
    virtual ~IHostFollowViewModel() = default;

    // The followed list came from the server.
    virtual Core::Event<>& HostFollowsListFetched() = 0;
    // A live-show push arrived: its status and whether the new live host is followed.
    virtual Core::Event<Api::LiveShowStatus, bool>& LiveShowStatusChanged() = 0;
    // Empty until the first fetch; an id may be there twice after repeated follows.
    virtual const std::vector<std::string>& FollowedHostsList() const = 0;
    // The current room has a live host.
    virtual bool IsHostLive() const = 0;
    // Every id of the live host is followed.
    virtual bool IsLiveHostFollowed() const = 0;
    // Fetches the list of followed hosts; completes when it is in.
    virtual Rx::Observable<Rx::Unit> FetchHostFollowsList() = 0;
    // Follow or unfollow every id of the live host; an empty live host fails at the call.
    virtual Rx::Observable<Rx::Unit> FollowHost() = 0;
    virtual Rx::Observable<Rx::Unit> UnfollowHost() = 0;
    // Does nothing.
    virtual void UpdateHostFollowsList(const std::vector<std::string>& hostIds) = 0;
};

}  // namespace Tovak::Application
