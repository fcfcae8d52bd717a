#pragma once

namespace Tovak::Application {

// The friend invitations as their views see them.
class IFriendInviteViewModel {
public:
    virtual ~IFriendInviteViewModel() = default;
};

}  // namespace Tovak::Application
