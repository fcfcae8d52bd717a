#pragma once

#include "collections/contracts/IMomentsShadowService.h"

namespace Tovak::Collections {

// The null object bound until the feature lands.
class FakeMomentsShadowService final : public IMomentsShadowService {};

}  // namespace Tovak::Collections
