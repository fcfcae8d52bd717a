/*
 * Turns a remaining time into a two-part text, led by days, hours or minutes.
 */
#include "lobby/views/CountdownText.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/CompositeFormat.h"

namespace Tovak::Application::Views {

std::string CountdownText(Core::TimeSpan remaining) {
    // Fractions of a second are cut off, so 59.9 seconds reads "0m 59s".
    const std::int64_t total = std::max<std::int64_t>(remaining.Ticks() / Core::TimeSpan::TicksPerSecond, 0);
    const std::int64_t days = total / 86400;
    // Each part drops what the larger units hold: 90061 seconds gives "1d 1h".
    const std::int64_t hours = total / 3600 % 24;
    const std::int64_t minutes = total / 60 % 60;
    const std::int64_t seconds = total % 60;
    if (days >= 1) {
        return Core::Format("{0}d {1}h", days, hours);
    }
    if (hours >= 1) {
        return Core::Format("{0}h {1}m", hours, minutes);
    }
    return Core::Format("{0}m {1}s", minutes, seconds);
}

}  // namespace Tovak::Application::Views
