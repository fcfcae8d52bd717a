#pragma once

#include <chrono>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Core {

// The one source of time: a monotonic span since the clock started (frame and real time)
// and the wall clock in UTC. The programs use SystemClock, tests a ManualClock.
class IClock {
public:
    virtual ~IClock() = default;
    virtual TimeSpan Elapsed() const = 0;
    virtual DateTime UtcNow() const = 0;
};

class SystemClock final : public IClock {
public:
    SystemClock();
    TimeSpan Elapsed() const override;
    DateTime UtcNow() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

// Moves only when told to. Advance moves the monotonic time and the wall clock together.
class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime utcStart = DefaultStart());

    TimeSpan Elapsed() const override { return elapsed_; }
    DateTime UtcNow() const override { return utcNow_; }

    // Throws std::invalid_argument for a negative span: the monotonic time never goes back.
    void Advance(TimeSpan span);
    // Sets the wall clock alone, as when the device's clock is changed; the monotonic time stays.
    void SetUtcNow(DateTime utcNow) { utcNow_ = DateTime(utcNow.Ticks(), DateTimeKind::Utc); }

    // 2024-01-01T00:00:00Z.
    static DateTime DefaultStart() { return DateTime(638'396'640'000'000'000, DateTimeKind::Utc); }

private:
    TimeSpan elapsed_;
    DateTime utcNow_;
};

}  // namespace Tovak::Core
