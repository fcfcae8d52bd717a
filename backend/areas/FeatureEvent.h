#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Tovak::Api {
class EventsStatusResponse;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendRoutes;

// What the areas of the feature events (the golden ball drop, the pull-tab party, the partners) share: the
// event's time on the area's own clock, and the event's line in "/events/status-and-balances".

// An event's end on its area's clock (the system's unless a test sets one); it runs until then, and not at
// all before the first run is set.
class FeatureEventTime {
public:
    FeatureEventTime();
    void SetClock(std::function<std::int64_t()> nowUnixSeconds);
    // From now on, for the seconds.
    void RunFor(std::int64_t seconds);
    // Ended a second ago.
    void Stop();
    bool Running() const;
    // The end as the replies write it: ISO 8601 in UTC ("2026-01-01T01:00:00.000Z").
    std::string EndText() const;

private:
    std::int64_t Now() const { return now_(); }

    std::function<std::int64_t()> now_;
    std::int64_t end_ = 0;
};

// Completes the answers of "/events/status-and-balances": a 200 whose body reads is handed to `fill`, which
// writes the area's event into it and answers whether it did (not while the area has no event); the answer is
// then the filled one. Any other answer stays as it is.
void CompleteEventsStatus(BackendRoutes& routes, std::function<bool(Api::EventsStatusResponse&)> fill);

}  // namespace Tovak::Backend
