#pragma once

namespace Tovak::Social {

// The friend invitations as their views see them.
class IFriendInviteViewModel {
public:
    virtual ~IFriendInviteViewModel() = default;
};

}  // namespace Tovak::Social
