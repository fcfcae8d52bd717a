#pragma once

#include "economy/contracts/ICrmTriggerService.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeCrmTriggerService final : public ICrmTriggerService {};

}  // namespace Tovak::Application
