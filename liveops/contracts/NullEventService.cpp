#include "liveops/contracts/NullLiveOpsServices.h"

#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application {

std::vector<Api::TovakEvent> NullEventService::GetActiveEvents() {
    return {};
}

std::optional<Api::TovakEvent> NullEventService::GetActiveEvent(const std::string&) {
    return std::nullopt;
}

Rx::Observable<Api::StagedEventData> NullEventService::GetEventDataForStage(const std::string&, int) {
    return Rx::Observable<>::Return(Api::StagedEventData());
}

}  // namespace Tovak::Application
