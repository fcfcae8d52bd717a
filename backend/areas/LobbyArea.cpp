/*
 * Builds each system-state answer afresh from one flag, so a change made by SetMaintenance shows
 * from the next request on; the setter locks the state's mutex because the handler reads the same
 * flag.
 */
#include "backend/areas/LobbyArea.h"

#include <mutex>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "protocol/api/SystemStateResponse.pb.h"

namespace Tovak::Backend {

LobbyArea::LobbyArea(BackendState& state) : state_(state) {}

void LobbyArea::Install(BackendRoutes& routes) {
    routes.Answer("/authorization/system-state/", [this](const BackendRequest&) {
        Api::SystemStateResponse reply;
        reply.mutable_maintenance_mode_config()->set_enabled(maintenance_);
        return Reply(reply);
    });
}

void LobbyArea::SetMaintenance(bool enabled) {
    std::lock_guard lock(state_.mutex);
    maintenance_ = enabled;
}

}  // namespace Tovak::Backend
