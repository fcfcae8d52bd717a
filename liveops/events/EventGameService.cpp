/*
 * Passes the event completions pushed by the event api on to the event service. The subscription
 * made in Initialize is held by DisposeWithService, so the hand-over stops with this service.
 */
#include "liveops/events/EventGameService.h"

#include <utility>

#include "liveops/contracts/IEventService.h"
#include "net/IEventApiService.h"
#include "protocol/common/EventCompletedNotification.pb.h"

namespace Tovak::Application {

EventGameService::EventGameService(std::shared_ptr<Net::IEventApiService> eventApi,
                                   std::shared_ptr<IEventService> events)
    : eventApi_(std::move(eventApi)), events_(std::move(events)) {}

void EventGameService::Initialize() {
    ADisposableService::Initialize();
    DisposeWithService->Add(
        Rx::Observable<>::FromEvent(eventApi_->EventCompleted())
            .Subscribe([this](const std::shared_ptr<Api::EventCompletedNotification>& pushed) {
                // A push can come without a message; it is dropped because CompleteEventProgress
                // takes a reference.
                if (pushed != nullptr) {
                    events_->CompleteEventProgress(*pushed);
                }
            }));
}

}  // namespace Tovak::Application
