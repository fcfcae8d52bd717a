#pragma once

#include "liveops/contracts/IGoldenBallDropViewModel.h"

namespace Tovak::LiveOps {

// The null object bound until the feature lands.
class FakeGoldenBallDropViewModel final : public IGoldenBallDropViewModel {};

}  // namespace Tovak::LiveOps
