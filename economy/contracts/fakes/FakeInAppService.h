#pragma once

#include "economy/contracts/IInAppService.h"

namespace Tovak::Economy {

// The null object bound until the feature lands.
class FakeInAppService final : public IInAppService {};

}  // namespace Tovak::Economy
