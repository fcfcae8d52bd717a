#pragma once

#include "onboarding/contracts/IWaitingFlowsService.h"

namespace Tovak::Onboarding {

// The null object bound until the feature lands.
class FakeWaitingFlowsService final : public IWaitingFlowsService {};

}  // namespace Tovak::Onboarding
