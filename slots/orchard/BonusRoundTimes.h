#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace Tovak::Api {
class SlotRoomBonusRoundRunDetails;
}  // namespace Tovak::Api

namespace Tovak::SlotClient {

// A bonus round's phase times, each taken relative to the server's time in the same run details (the device
// clock plays no part), and the waits between the phases: each gap is the distance from the previous phase,
// times already past collapse to 0 and the later gaps absorb the difference.
struct BonusRoundTimes {
    enum Phase { BonusStart = 0, WheelSpin = 1, Scratch = 2, Reward = 3, Leaderboard = 4, PhaseCount = 5 };

    Core::DateTime serverTime;
    std::array<Core::DateTime, PhaseCount> times{};
    // Seconds from serverTime to each phase's time.
    std::array<double, PhaseCount> spans{};
    // The wait before each phase, counted from the end of the one before it.
    std::array<double, PhaseCount> gaps{};

    // None when one of the six times is not in the exact ISO form; `error` then names it.
    static std::optional<BonusRoundTimes> Parse(const Api::SlotRoomBonusRoundRunDetails& details,
                                                std::string* error = nullptr);
};

}  // namespace Tovak::SlotClient
