/*
 * Makes one rich-text line from a number and its singular or plural unit, choosing between the
 * bingos left and the time to the start.
 */
#include "slots/minigame/NextRoundAnnouncement.h"

#include <algorithm>
#include <cstdint>

#include "framework/contracts/IMiniGameContainerService.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::MiniGame {

std::string NextRoundAnnouncement(const Framework::IMiniGameContainerService& round, Core::DateTime now) {
    std::string number;
    std::string unit;
    if (round.IsRoundStarted()) {
        const int left = round.BingoLeft().Value();
        number = std::to_string(left);
        unit = left > 1 ? "BINGOS" : "BINGO";
    } else {
        const Core::TimeSpan remaining = round.RoundStartTime() - now;
        // The cast drops the fraction, so 2.9 s reads 2, and a start already past would give a
        // negative number, which is raised to 0.
        const auto seconds = std::max<std::int64_t>(static_cast<std::int64_t>(remaining.TotalSeconds()), 0);
        number = std::to_string(seconds);
        unit = seconds > 1 ? "SECONDS" : "SECOND";
    }
    return Core::Format("NEXT ROUND STARTS IN <b><size=110%>{0} {1}</b>", number, unit);
}

}  // namespace Tovak::MiniGame
