#pragma once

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
class EventArea : public BackendArea {
public:
    explicit EventArea(BackendState& state);
    ~EventArea() override;
    void Install(BackendRoutes& routes) override;

    void SetEvents(std::vector<Api::TovakEvent> events);
    std::vector<std::string> Requests() const;

private:
    BackendState& state_;
    std::vector<Api::TovakEvent> events_;
    std::vector<std::string> requests_;
};

}  // namespace Tovak::Backend
