#pragma once

#include "room/contracts/ILeaderboardService.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeLeaderboardService final : public ILeaderboardService {};

}  // namespace Tovak::Application
