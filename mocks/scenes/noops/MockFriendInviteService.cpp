/*
 * Answers the friendship query with an empty stream, so a subscriber's value handler never runs.
 */
#include "mocks/scenes/noops/MockFriendInviteService.h"

#include "protocol/common/enums.pb.h"

namespace Tovak::Mock {

Rx::Observable<Api::FriendshipStatus> MockFriendInviteService::GetFriendshipStatus(const std::string&) {
    return Rx::Observable<>::Empty<Api::FriendshipStatus>();
}

}  // namespace Tovak::Mock
