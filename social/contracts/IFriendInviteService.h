#pragma once

namespace Tovak::Application {

// The friend invitations.
class IFriendInviteService {
public:
    virtual ~IFriendInviteService() = default;
};

}  // namespace Tovak::Application
