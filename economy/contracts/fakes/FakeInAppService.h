#pragma once

#include "economy/contracts/IInAppService.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeInAppService final : public IInAppService {};

}  // namespace Tovak::Application
