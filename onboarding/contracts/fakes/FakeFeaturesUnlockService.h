#pragma once

#include "onboarding/contracts/IFeaturesUnlockService.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeFeaturesUnlockService final : public IFeaturesUnlockService {};

}  // namespace Tovak::Application
