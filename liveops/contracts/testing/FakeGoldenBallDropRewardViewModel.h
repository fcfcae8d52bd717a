#pragma once

#include "liveops/contracts/IGoldenBallDropRewardViewModel.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeGoldenBallDropRewardViewModel final : public IGoldenBallDropRewardViewModel {};

}  // namespace Tovak::Application
