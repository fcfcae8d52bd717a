#include "backend/areas/EventArea.h"

#include <mutex>
#include <utility>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "protocol/TovakEventExtensions.h"
#include "protocol/api.pb.h"
#include "protocol/common.pb.h"

namespace Tovak::Backend {

EventArea::EventArea(BackendState& state) : state_(state) {}

EventArea::~EventArea() = default;

void EventArea::Install(BackendRoutes& routes) {
    routes.Answer("/events/", [this](const BackendRequest&) {
        requests_.emplace_back("/events/");
        Api::EventsResponse reply;
        for (const Api::TovakEvent& event : events_) {
            *reply.add_events() = event;
        }
        return Reply(reply);
    });
    routes.Answer("/events/{}", [this](const BackendRequest& request) {
        const std::string& eventId = request.segments.at(0);
        requests_.push_back("/events/" + eventId);
        Api::EventsResponse reply;
        for (const Api::TovakEvent& event : events_) {
            if (event.event_id() == eventId) {
                *reply.add_events() = event;
            }
        }
        return Reply(reply);
    });
    routes.Answer("/events/get-single-stage", [this](const BackendRequest& request) {
        Api::SingleStageEventRequest asked;
        if (!asked.ParseFromString(request.recorded.body)) {
            return Error(400, 1, "unreadable stage request");
        }
        requests_.push_back("/events/get-single-stage " + asked.event_id() + " " +
                            std::to_string(asked.stage_number()));
        Api::SingleStageEventResponse reply;
        reply.set_event_id(asked.event_id());
        for (const Api::TovakEvent& event : events_) {
            if (event.event_id() != asked.event_id()) {
                continue;
            }
            reply.mutable_staged_data()->set_stage_number(asked.stage_number());
            if (const Api::BasicEventData* task = Api::TovakEventExtensions::GetEventData(event)) {
                *reply.mutable_staged_data()->mutable_event_data() = *task;
            }
        }
        return Reply(reply);
    });
}

void EventArea::SetEvents(std::vector<Api::TovakEvent> events) {
    const std::lock_guard lock(state_.mutex);
    events_ = std::move(events);
}

std::vector<std::string> EventArea::Requests() const {
    const std::lock_guard lock(state_.mutex);
    return requests_;
}

}  // namespace Tovak::Backend
