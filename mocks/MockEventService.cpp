/*
 * Builds two canned events in Initialize and serves them from memory, singly by id or as a whole
 * list. Both lookups return copies, so a caller's edits don't reach the stored events. The list is
 * empty until Initialize has run, and the refresh, remove and complete operations leave it
 * untouched.
 */
#include "mocks/MockEventService.h"

#include "framework/logging/Log.h"
#include "platform/core/FrameLoop.h"
#include "protocol/common/EventCompletedNotification.pb.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Mock {
namespace {

// Fills one event whose window opens at the frame loop's current UTC time and stays open for the
// given span: one minute from 12:00:00 ends at 12:01:00. The type decides which data message
// receives the task.
Api::TovakEvent CannedEvent(const std::string& eventId, Api::EventType type, Core::TimeSpan lasting) {
    // Read once, so that the start and end times differ by exactly the given span.
    const Core::DateTime now = Core::FrameLoop::Main().Clock().UtcNow();
    Api::TovakEvent event;
    event.set_event_id(eventId);
    event.set_event_type(type);
    event.set_event_name("EventName");
    event.set_title("Title");
    event.set_start_time(now.ToIsoString());
    event.set_end_time((now + lasting).ToIsoString());
    event.set_popup_image_url("resources://Events/" + eventId + "-popup");
    event.set_icon_url("resources://Events/" + eventId + "-icon");
    event.set_button_text("Ok");
    event.set_button_color("#000000");
    event.set_hide_timer(false);
    Api::BasicEventData task;
    task.set_task(Api::purchase_card);
    task.set_target_count(2);
    // The reference points into the task's own payout list, so the two setters fill that entry in
    // place. This has to happen before the task is copied into the event below.
    Api::RewardItem& credits = *task.add_payout();
    credits.set_item_id(Api::BingoCredits);
    credits.set_amount(10);
    // The assignment copies the task, so later changes to it would not reach the event. A staged
    // event leaves the collected count unset, which reads as 0 of 2.
    if (type == Api::staged_event) {
        *event.mutable_staged_data()->mutable_event_data() = task;
        event.mutable_staged_data()->set_stage_number(1);
    } else if (type == Api::basic_event) {
        task.set_collected_count(1);
        *event.mutable_basic_event_data() = task;
    }
    return event;
}

}  // namespace

// Constructor and destructor are defined here, where TovakEvent.pb.h is included, because the
// vector of events needs the complete message type to destroy its elements.
MockEventService::MockEventService() = default;
MockEventService::~MockEventService() = default;

void MockEventService::Initialize() {
    AService::Initialize();
    // Cleared first, so that initialising again leaves two events with fresh times and not four.
    activeEvents_.clear();
    activeEvents_.push_back(CannedEvent("EventId-2", Api::staged_event, Core::TimeSpan::FromMinutes(1)));
    activeEvents_.push_back(CannedEvent("EventId-3", Api::staged_event, Core::TimeSpan::FromDays(1)));
}

// The id has to match exactly. An unknown one gives an empty optional, and the end time is not
// looked at.
std::optional<Api::TovakEvent> MockEventService::GetActiveEvent(const std::string& eventId) {
    for (const Api::TovakEvent& event : activeEvents_) {
        if (event.event_id() == eventId) {
            return event;
        }
    }
    return std::nullopt;
}

std::vector<Api::TovakEvent> MockEventService::GetActiveEvents() {
    return activeEvents_;
}

void MockEventService::RemoveEvent(const std::string&) {
    Framework::Log::WhoCalledMe(CallerClass);
}

// The events are not rebuilt, so their times remain those set by Initialize.
Rx::Observable<Rx::Unit> MockEventService::RefreshActiveEvents() {
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> MockEventService::RefreshEventData(const std::string&) {
    return Rx::Observable<>::ReturnUnit();
}

// Neither the id nor the stage is checked: an unknown event also gets a record and not an error.
Rx::Observable<Api::StagedEventData> MockEventService::GetEventDataForStage(const std::string&, int) {
    return Rx::Observable<>::Return(Api::StagedEventData());
}

void MockEventService::CompleteEventProgress(const Api::EventCompletedNotification&) {
    Framework::Log::WhoCalledMe(CallerClass);
}

Rx::Observable<Rx::Unit> MockEventService::ShowActiveEvents() {
    return Rx::Observable<>::ReturnUnit();
}

void MockEventService::TrackOpenedPopup(const std::string&) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockEventService::TrackClosedPopup(const std::string&) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockEventService::TrackPlayerEvent(Api::PlayerEvent) {
    Framework::Log::WhoCalledMe(CallerClass);
}

Rx::Observable<Rx::Unit> MockEventService::ShowEventPopup(const std::string&) {
    return Rx::Observable<>::ReturnUnit();
}

void MockEventService::UpdateEventsIcons() {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockEventService::DecreasePendingStages(const std::string&) {
    Framework::Log::WhoCalledMe(CallerClass);
}

Rx::Observable<Rx::Unit> MockEventService::ShowAllNeededEventPopUps() {
    return Rx::Observable<>::ReturnUnit();
}

}  // namespace Tovak::Mock
