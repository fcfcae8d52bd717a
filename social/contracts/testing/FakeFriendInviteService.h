#pragma once

#include "social/contracts/IFriendInviteService.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeFriendInviteService final : public IFriendInviteService {};

}  // namespace Tovak::Application
