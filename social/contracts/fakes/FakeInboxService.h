#pragma once

#include "social/contracts/IInboxService.h"

namespace Tovak::Social {

// The null object bound until the feature lands.
class FakeInboxService final : public IInboxService {};

}  // namespace Tovak::Social
