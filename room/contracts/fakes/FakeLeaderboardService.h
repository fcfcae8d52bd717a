#pragma once

#include "room/contracts/ILeaderboardService.h"

namespace Tovak::Room {

// The null object bound until the feature lands.
class FakeLeaderboardService final : public ILeaderboardService {};

}  // namespace Tovak::Room
