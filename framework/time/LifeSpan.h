#pragma once

#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Framework {

// A countdown on the device's real-time clock (the installed frame loop's real time since start-up), so it
// runs on whatever the frame rate or the game's time scale: a start stamp and a length, read when needed.
// Comparisons read both TimeLeft values at the moment they are made; a life span is not a key (it has no
// hash, since its order changes as time passes).
class LifeSpan {
public:
    // A length of zero, started now.
    LifeSpan();
    explicit LifeSpan(Core::TimeSpan value);
    explicit LifeSpan(std::int64_t ticks);
    // Until the end time, on the server-corrected clock (DateTimeHelper::UtcServerTime); negative when it
    // has already passed.
    explicit LifeSpan(Core::DateTime endTime);

    // A length in seconds or milliseconds truncated to whole ticks; a length of 2^63 ticks or more either
    // way, or NaN, throws std::overflow_error "Timespan too long".
    static LifeSpan FromSeconds(double seconds);
    static LifeSpan FromMilliseconds(double milliseconds);

    // A life span of length zero, made when first asked for.
    static const LifeSpan& Zero();

    Core::TimeSpan Value() const { return value_; }
    float StartTime() const { return startTime_; }

    // The length less the real time passed (rounded to whole milliseconds), never below zero.
    Core::TimeSpan TimeLeft() const;
    bool Expired() const;

    // -1, 0 or 1 as this TimeLeft is below, equal to or above the other's.
    int CompareTo(const LifeSpan& other) const;
    bool operator==(const LifeSpan& other) const { return CompareTo(other) == 0; }
    bool operator<(const LifeSpan& other) const { return CompareTo(other) < 0; }
    bool operator>(const LifeSpan& other) const { return CompareTo(other) > 0; }

    // "Value: 00:00:10, TimeLeft: 00:00:06".
    std::string ToString() const;

private:
    static float Now();

    float startTime_;
    Core::TimeSpan value_;
};

}  // namespace Tovak::Framework
