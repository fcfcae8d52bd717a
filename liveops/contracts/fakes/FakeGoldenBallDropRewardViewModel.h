#pragma once

#include "liveops/contracts/IGoldenBallDropRewardViewModel.h"

namespace Tovak::LiveOps {

// The null object bound until the feature lands.
class FakeGoldenBallDropRewardViewModel final : public IGoldenBallDropRewardViewModel {};

}  // namespace Tovak::LiveOps
