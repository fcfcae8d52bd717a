#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class TovakEvent;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;

// The timed events: "events/" lists the running events, "events/{id}" that one (none for an id not listed),
// POST "events/get-single-stage" the asked stage of a listed event: its number with the event's current task
// (an empty record for an event not listed). No event runs until a test lists some (`SetEvents`); every
// events request is recorded by its path, a stage request with its id and stage ("/events/get-single-stage
// e-1 2").
//
// `UseCannedEvents` lists the canned set instead, its end times counted from the area's clock (the system
// clock unless a test sets one) and its pictures drawn at "/event-art/<name>.png" (the pop-up's at
// "<name>-wide.png"): a basic "win a bingo" ("ev-bingo", 3 bingos, ending in 2 days), a staged "buy cards"
// of 3 stages ("ev-cards", on stage 1 of 3, 5 and 8 cards, ending in 1 day), an item collection
// ("ev-items"), an animal quest ("ev-animals"), a bingo quest ("ev-quest") and a send-gift event the client
// does not show ("ev-gift"). The staged event's stage answers carry that stage's target and payout.
class EventArea : public BackendArea {
public:
    explicit EventArea(BackendState& state);
    ~EventArea() override;
    void Install(BackendRoutes& routes) override;

    void SetEvents(std::vector<Api::TovakEvent> events);
    void UseCannedEvents();
    void SetClock(std::function<std::int64_t()> nowUnixSeconds);
    std::vector<std::string> Requests() const;

private:
    // The events listed now, their pictures at the host. Under the lock.
    std::vector<Api::TovakEvent> Listed(const std::string& host) const;
    std::int64_t NowSeconds() const;

    BackendState& state_;
    std::vector<Api::TovakEvent> events_;
    bool canned_ = false;
    std::function<std::int64_t()> now_;
    std::vector<std::string> requests_;
};

}  // namespace Tovak::Backend
