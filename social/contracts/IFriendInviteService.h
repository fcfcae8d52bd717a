#pragma once

namespace Tovak::Social {

// The friend invitations.
class IFriendInviteService {
public:
    virtual ~IFriendInviteService() = default;
};

}  // namespace Tovak::Social
