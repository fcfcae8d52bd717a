#pragma once

#include "social/contracts/IFriendInviteViewModel.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeFriendInviteViewModel final : public IFriendInviteViewModel {};

}  // namespace Tovak::Application
