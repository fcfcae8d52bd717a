/*
 * Implements the clocks: the system one reads a steady clock for elapsed time and the wall clock
 * for dates, both in ticks of 100 ns.
 */
#include "platform/core/Clock.h"

#include <stdexcept>

namespace Tovak::Core {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

TimeSpan SystemClock::Elapsed() const {
    // Wall-clock changes do not affect this span.
    const auto span = std::chrono::steady_clock::now() - start_;
    return TimeSpan(std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(span)
                        .count());
}

DateTime SystemClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch)
            .count();
    // Moves the count from the Unix epoch to DateTime's own origin.
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

// Takes the ticks as UTC whatever kind was passed; nothing is converted.
ManualClock::ManualClock(DateTime utcStart) : utcNow_(utcStart.Ticks(), DateTimeKind::Utc) {}

void ManualClock::Advance(TimeSpan span) {
    elapsed_ += span;
    if (span < TimeSpan::Zero()) {
        throw std::invalid_argument("ManualClock::Advance: the clock cannot go back");
    }
    utcNow_ = utcNow_ + span;
}

}  // namespace Tovak::Core
