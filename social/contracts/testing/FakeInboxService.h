#pragma once

#include "social/contracts/IInboxService.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeInboxService final : public IInboxService {};

}  // namespace Tovak::Application
