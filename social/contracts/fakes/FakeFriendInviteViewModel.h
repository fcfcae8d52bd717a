#pragma once

#include "social/contracts/IFriendInviteViewModel.h"

namespace Tovak::Social {

// The null object bound until the feature lands.
class FakeFriendInviteViewModel final : public IFriendInviteViewModel {};

}  // namespace Tovak::Social
