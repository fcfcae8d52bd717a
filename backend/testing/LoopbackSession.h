#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "net/ApplicationApiService.h"
#include "net/HttpApiRequestService.h"
#include "platform/core/DateTime.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Backend {
class LocalBackend;
}  // namespace Tovak::Backend

namespace Tovak::Backend::Testing {

// A feature's back-end test's signed-in REST session: the real network stack against the local back end, on
// the test driver's manual clock. The configuration's test environment points at the back end, the device
// holds the back end's session token (valid for a day from the clock's start) and the session is initialised.
// Declared before the service under test, it ends after it: the session disposed, the requests the back end
// holds let go, the loopback I/O settled and the configuration reset.
class LoopbackSession {
public:
    // The clock is set to startAt first, when given.
    LoopbackSession(Core::TestDriver& driver, LocalBackend& backend,
                    std::optional<Core::DateTime> startAt = std::nullopt);
    ~LoopbackSession();
    LoopbackSession(const LoopbackSession&) = delete;
    LoopbackSession& operator=(const LoopbackSession&) = delete;

    // Moves the clock on a step at a time until the condition holds or the seconds run out, each step's
    // loopback I/O waited for but the requests the back end holds. A held request the client has given up is
    // let go (the loopback server serves one at a time), so that the next reaches the server. A held one
    // stands for a request in flight only until the client's time-out has passed on the clock: the network
    // thread may report that time-out a moment later, so it is let go then and the step waits for everything
    // in flight.
    bool RunUntil(const std::function<bool()>& condition, double seconds, double step = 0.25);
    // Moves the clock on by the seconds, then waits for the I/O as a step does.
    void Advance(double seconds);
    // The manual clock's Unix seconds for an area's clock, read on the back end's thread: the clock as it
    // stood when the loopback I/O last settled (at the start, and after each step's wait). It never changes
    // while a request is on its way, so a request sent between steps reads the clock of its sending, and one
    // sent during a step's frames the clock of the step's start, whatever the threads' timing.
    std::function<std::int64_t()> ServerClock() const;

    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Net::HttpApiRequestService> http;
    std::shared_ptr<Net::ApplicationApiService> session;

private:
    // Waits for the loopback I/O in flight but the held requests, then hands the back end the clock.
    void Settle();

    Core::TestDriver& driver_;
    LocalBackend& backend_;
    std::shared_ptr<std::atomic<std::int64_t>> serverNow_;
};

}  // namespace Tovak::Backend::Testing
