#pragma once

#include "social/contracts/IFriendInviteService.h"

namespace Tovak::Social {

// The null object bound until the feature lands.
class FakeFriendInviteService final : public IFriendInviteService {};

}  // namespace Tovak::Social
