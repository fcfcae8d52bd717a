#include "liveops/contracts/NullLiveOpsServices.h"

#include "protocol/common.pb.h"

namespace Tovak::Application {

std::optional<Api::TovakEvent> NullEventService::GetActiveEvent(const std::string&) {
    return std::nullopt;
}

}  // namespace Tovak::Application
