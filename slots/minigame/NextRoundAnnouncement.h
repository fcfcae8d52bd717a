#pragma once

#include <string>

#include "platform/core/DateTime.h"

namespace Tovak::Framework {
class IMiniGameContainerService;
}  // namespace Tovak::Framework

namespace Tovak::MiniGame {

// The heading over the room's slots between rounds: once a ball of the round is called, the bingos left
// in it; before, the whole seconds from `now` to its start (never below 0).
std::string NextRoundAnnouncement(const Framework::IMiniGameContainerService& round, Core::DateTime now);

}  // namespace Tovak::MiniGame
