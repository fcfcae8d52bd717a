#include "backend/areas/LogInArea.h"

#include <exception>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "protocol/api.pb.h"
#include "protocol/common.pb.h"

namespace Tovak::Backend {

namespace {

// The log-in token's end: far beyond any test's clock.
constexpr std::int64_t kTokenValidTo = 4102444800;

}  // namespace

LogInArea::LogInArea(BackendState& state) : state_(state) {}

void LogInArea::Install(BackendRoutes& routes) {
    routes.Answer("/authorization/public-config", [this](const BackendRequest&) {
        Api::PublicConfigResponse config;
        config.set_single_screen_log_in(singleScreenLogIn_);
        return Reply(config);
    });
    routes.Answer("/authorization/v2", [this](const BackendRequest& request) {
        Api::AuthorizationRequest asked;
        request.recorded.ParseBody(asked);
        const bool bearer =
            request.recorded.Header("authorization") == "Bearer " + state_.options.sessionToken;
        if (!bearer) {
            // A device guest proves itself with its secret, sealed with the server's public key.
            std::string secret;
            try {
                secret = asked.device_token().empty() ? std::string()
                                                      : state_.OpenDeviceToken(asked.device_token());
            } catch (const std::exception&) {
                secret.clear();
            }
            if (secret.empty()) {
                return Error(401, 1, "unauthorized");
            }
            deviceSecrets_.push_back(secret);
        }
        Api::AuthorizationResponseV2 reply;
        Api::AuthorizationResponse& response = *reply.mutable_authorization_response();
        response.set_token(state_.options.sessionToken);
        response.set_token_valid_to(kTokenValidTo);
        response.set_tutorial_finished(true);
        Api::PlayerProfile& profile = *response.mutable_player_profile();
        profile.set_id(state_.player.id);
        profile.set_name(state_.player.name);
        Api::ClientConfig& configs = *response.mutable_configs();
        configs.mutable_ftue();
        configs.mutable_slots_config();
        configs.set_game_websocket_url(state_.SocketUrl());
        return Reply(reply);
    });
    routes.Answer("/inventory/v2", [this](const BackendRequest&) {
        Api::PlayerInventoryResponse inventory;
        *inventory.mutable_inventory() = state_.player.Inventory();
        return Reply(inventory);
    });
    routes.Answer("/events/status-and-balances",
                  [](const BackendRequest&) { return Reply(Api::EventsStatusResponse()); });
}

void LogInArea::SetSingleScreenLogIn(bool single) {
    std::lock_guard lock(state_.mutex);
    singleScreenLogIn_ = single;
}

std::vector<std::string> LogInArea::DeviceSecrets() const {
    std::lock_guard lock(state_.mutex);
    return deviceSecrets_;
}

}  // namespace Tovak::Backend
