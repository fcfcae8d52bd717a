/*
 * Measures countdowns by storing a start stamp and a length and working out the rest at each read,
 * so nothing has to be ticked. The constructors end in the one that takes a span, which stamps the
 * current real time; the factories first turn their number into ticks. Expiry, comparison and text
 * go through TimeLeft.
 */
#include "framework/time/LifeSpan.h"

#include <cmath>
#include <stdexcept>

#include "framework/formatting/TimeFormat.h"
#include "framework/time/DateTimeHelper.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"

namespace Tovak::Framework {

namespace {

// 2^63: the first product of ticks that no span holds.
constexpr double TicksLimit = 9'223'372'036'854'775'808.0;

Core::TimeSpan TicksOf(double value, double ticksPerUnit) {
    const double ticks = value * ticksPerUnit;
    // Tested before the cast, since casting a double that int64 cannot hold is undefined; NaN
    // fails both comparisons and needs its own test.
    if (std::isnan(ticks) || ticks >= TicksLimit || ticks <= -TicksLimit) {
        throw std::overflow_error("Timespan too long");
    }
    return Core::TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

LifeSpan::LifeSpan() : LifeSpan(Core::TimeSpan::Zero()) {}

LifeSpan::LifeSpan(Core::TimeSpan value) : startTime_(Now()), value_(value) {}

LifeSpan::LifeSpan(std::int64_t ticks) : LifeSpan(Core::TimeSpan(ticks)) {}

LifeSpan::LifeSpan(Core::DateTime endTime) : LifeSpan(endTime - DateTimeHelper::UtcServerTime()) {}

LifeSpan LifeSpan::FromSeconds(double seconds) {
    return LifeSpan(TicksOf(seconds, static_cast<double>(Core::TimeSpan::TicksPerSecond)));
}

LifeSpan LifeSpan::FromMilliseconds(double milliseconds) {
    return LifeSpan(TicksOf(milliseconds, static_cast<double>(Core::TimeSpan::TicksPerMillisecond)));
}

const LifeSpan& LifeSpan::Zero() {
    // The age of this shared object does not matter: with a length of zero, TimeLeft is zero at
    // any moment.
    static const LifeSpan zero;
    return zero;
}

float LifeSpan::Now() {
    return static_cast<float>(Core::FrameLoop::Main().RealtimeSinceStartup());
}

Core::TimeSpan LifeSpan::TimeLeft() const {
    const double elapsedSeconds = static_cast<double>(Now() - startTime_);
    // With a length of 10 s, a start at 2 s and a read at 6.0004 s, 4000.4 ms rounds to 4000 and 6
    // s are left.
    const Core::TimeSpan elapsed(static_cast<std::int64_t>(std::round(elapsedSeconds * 1000)) *
                                 Core::TimeSpan::TicksPerMillisecond);
    // A negative length ends here as well: at once, 0 elapsed is above -5 s, so zero is given.
    return elapsed > value_ ? Core::TimeSpan::Zero() : value_ - elapsed;
}

bool LifeSpan::Expired() const {
    return TimeLeft().TotalSeconds() <= 0;
}

int LifeSpan::CompareTo(const LifeSpan& other) const {
    const Core::TimeSpan mine = TimeLeft();
    const Core::TimeSpan theirs = other.TimeLeft();
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

std::string LifeSpan::ToString() const {
    return Core::Format("Value: {0}, TimeLeft: {1}", ToStandardString(value_), ToStandardString(TimeLeft()));
}

}  // namespace Tovak::Framework
