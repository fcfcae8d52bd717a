#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "backend/areas/RewardArea.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Api {
class EventsStatusResponse;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendRoutes;

// What the areas of the feature events (the golden ball drop, the pull-tab party, the partners) share: the
// event's time on the area's own clock, its answer to "event-data", its end, and the event's line in
// "/events/status-and-balances". An area's held state has an optional `event`, its `time` and a `Reply()`.

// Unix seconds as the replies write a time: ISO 8601 in UTC ("2026-01-01T01:00:00.000Z").
std::string IsoOfUnixSeconds(std::int64_t unixSeconds);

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
    // The end as the replies write it (IsoOfUnixSeconds).
    std::string EndText() const;

private:
    std::int64_t Now() const { return now_(); }

    std::function<std::int64_t()> now_;
    std::int64_t end_ = 0;
};

// The held event as "event-data" answers it: its reply, or without an event an empty one (an empty id, which
// the client reads as none).
template <class Held>
auto EventReplyOf(const Held& held) {
    using Response = decltype(held.Reply());
    return held.event ? held.Reply() : Response();
}

// Ends the held event under the lock, if there is one: its time stops, and the finish reward that `finish`
// writes (resetting what the end takes) goes to the player's rewards.
template <class Held, class Finish>
void EndFeatureEvent(std::mutex& mutex, Held& held, RewardArea& rewards, Finish finish) {
    const std::lock_guard lock(mutex);
    if (!held.event) {
        return;
    }
    held.time.Stop();
    Api::BonusReward reward;
    finish(reward);
    rewards.AddBonusRewardLocked(reward);
}

// Completes the answers of "/events/status-and-balances": a 200 whose body reads is handed to `fill`, which
// writes the area's event into it and answers whether it did (not while the area has no event); the answer is
// then the filled one. Any other answer stays as it is.
void CompleteEventsStatus(BackendRoutes& routes, std::function<bool(Api::EventsStatusResponse&)> fill);

}  // namespace Tovak::Backend
