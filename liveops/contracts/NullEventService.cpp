#include "liveops/contracts/NullLiveOpsServices.h"

#include "protocol/common.pb.h"

namespace Tovak::Application {

std::vector<Api::TovakEvent> NullEventService::GetActiveEvents() {
    return {};
}

std::optional<Api::TovakEvent> NullEventService::GetActiveEvent(const std::string&) {
    return std::nullopt;
}

}  // namespace Tovak::Application
