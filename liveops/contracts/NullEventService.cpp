/*
 * Gives the event and golden ball null objects their out-of-line answers: empty lists, no event, a
 * default stage and the current time.
 */
#include "liveops/contracts/NullLiveOpsServices.h"

#include "platform/core/FrameLoop.h"
#include "protocol/common/GoldenBallMilestone.pb.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application {

std::vector<Api::TovakEvent> NullEventService::GetActiveEvents() {
    return {};
}

std::optional<Api::TovakEvent> NullEventService::GetActiveEvent(const std::string&) {
    return std::nullopt;
}

// Emits one default-constructed message and completes, so a subscriber gets a value without stage
// data.
Rx::Observable<Api::StagedEventData> NullEventService::GetEventDataForStage(const std::string&, int) {
    return Rx::Observable<>::Return(Api::StagedEventData());
}

std::vector<Api::GoldenBallMilestone> NullGoldenBallDropViewModel::Milestones() const {
    return {};
}

// Read anew at each call, so the end moves along with now.
Core::DateTime NullGoldenBallDropViewModel::GetEndTime() const {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

}  // namespace Tovak::Application
