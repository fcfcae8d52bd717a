#pragma once

#include "collections/contracts/IMomentsShadowService.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeMomentsShadowService final : public IMomentsShadowService {};

}  // namespace Tovak::Application
