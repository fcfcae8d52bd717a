/*
 * Answers the log-in and the loading requests from the shared player and options in the state,
 * bent by a few scripted switches. A log-in passes its checks in a fixed order: reachability, then
 * proof by bearer token or device token, then the ban, and only then is the full reply filled.
 * Other areas may still add to that reply, as the league area does. The setters and readers lock
 * the state's mutex; the handlers use the same fields without locking, so they must be run under
 * it.
 */
#include "backend/areas/LogInArea.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>
#include <string>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/DailyBonusArea.h"
#include "economy/contracts/store/StoreConfig.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/PlayerInventoryResponse.pb.h"
#include "protocol/api/PublicConfigResponse.pb.h"

namespace Tovak::Backend {

namespace {

// The log-in token's end: far beyond any test's clock.
constexpr std::int64_t kTokenValidTo = 4102444800;

}  // namespace

LogInArea::LogInArea(BackendState& state) : state_(state), tokenValidTo_(kTokenValidTo) {}

void LogInArea::Install(BackendRoutes& routes) {
    routes.Answer("/authorization/public-config", [this](const BackendRequest&) {
        if (unreachable_) {
            return Net::Testing::ScriptStep::Close();
        }
        Api::PublicConfigResponse reply;
        reply.set_single_screen_log_in(singleScreenLogIn_);
        return Reply(reply);
    });
    routes.Answer("/authorization/v2", [this](const BackendRequest& request) {
        if (unreachable_) {
            return Net::Testing::ScriptStep::Close();
        }
        Api::AuthorizationRequest asked;
        request.recorded.ParseBody(asked);
        const std::optional<std::string> authorization = request.recorded.Header("authorization");
        // Three cases follow. A header with the session token is a silent log-in, any other header
        // is refused, and no header at all leads to the device token. ForgetSessionToken makes
        // even the right token count as a wrong one.
        const bool bearer = authorization == "Bearer " + state_.options.sessionToken && !tokenForgotten_;
        if (!bearer && authorization.has_value()) {
            // A silent log-in with a token this server never issued.
            return Error(401, 1, "unauthorized");
        }
        if (!bearer) {
            // A device guest proves itself with its secret, sealed with the server's public key.
            std::string secret;
            // A token that cannot be opened ends like a missing one: the secret is empty and the
            // log-in gets a 401 instead of the exception leaving the handler.
            try {
                secret = asked.device_token().empty() ? std::string()
                                                      : state_.OpenDeviceToken(asked.device_token());
            } catch (const std::exception&) {
                secret.clear();
            }
            if (secret.empty()) {
                return Error(401, 1, "unauthorized");
            }
            // Noted before the ban is looked at, so a banned guest's secret is recorded too, and
            // the session token counts as known again.
            deviceSecrets_.push_back(secret);
            tokenForgotten_ = false;
        }
        Api::AuthorizationResponseV2 reply;
        // A ban is sent as an ordinary reply with the blocked part filled in, not as an error, and
        // carries no session token.
        if (!bannedUntil_.empty()) {
            Api::AuthorizationBlockedResponse& blocked = *reply.mutable_authorization_blocked_response();
            blocked.set_player_id(state_.player.id);
            blocked.set_reason(Api::ban);
            blocked.set_expires_at(bannedUntil_);
            return Reply(reply);
        }
        Api::AuthorizationResponse& response = *reply.mutable_authorization_response();
        response.set_token(state_.options.sessionToken);
        response.set_token_valid_to(tokenValidTo_);
        response.set_tutorial_finished(true);
        Api::PlayerProfile& profile = *response.mutable_player_profile();
        profile.set_id(state_.player.id);
        profile.set_name(state_.player.name);
        response.mutable_player_state()->set_round_played(state_.player.roundsPlayed);
        response.set_rewarded_video_left(state_.player.rewardedVideosLeft);
        response.set_verified_account(state_.player.canStream);
        response.set_user_can_stream(state_.player.canStream);
        // The balances the client shows from the log-in on, as "inventory/v2" reports them.
        *response.mutable_player_inventory() = state_.player.Inventory();
        Api::ClientConfig& configs = *response.mutable_configs();
        // Calling the mutable accessor is enough to make a message field present, so the client
        // receives both configs, though empty.
        configs.mutable_ftue();
        configs.mutable_slots_config();
        // Runs before the socket address and the pay rules are set, so the values written below
        // stand whatever it filled in.
        state_.FillLogIn(configs);
        configs.set_game_websocket_url(state_.SocketUrl());
        *configs.mutable_pay_rules() = DailyBonusArea::LogInBonusPayRules();
        const std::vector<std::string>& bought = state_.player.purchasedProducts;
        response.set_starter_pack_purchased(
            std::find(bought.begin(), bought.end(), Application::StoreConfig::StarterPackOffer) !=
            bought.end());
        return Reply(reply);
    });
    routes.Answer("/events/log", [this](const BackendRequest& request) {
        if (unreachable_) {
            return Net::Testing::ScriptStep::Close();
        }
        // Kept as raw bytes without parsing. While unreachable the handler has already returned,
        // so a report sent then is not recorded.
        failureReports_.push_back(request.recorded.body);
        return Net::Testing::ScriptStep::Answer(200);
    });
    routes.Answer("/inventory/v2", [this](const BackendRequest&) {
        if (unreachable_) {
            return Net::Testing::ScriptStep::Close();
        }
        Api::PlayerInventoryResponse inventory;
        *inventory.mutable_inventory() = state_.player.Inventory();
        return Reply(inventory);
    });
    routes.Answer("/events/status-and-balances", [this](const BackendRequest&) {
        if (unreachable_) {
            return Net::Testing::ScriptStep::Close();
        }
        return Reply(Api::EventsStatusResponse());
    });
}

void LogInArea::SetStreamingAllowed(bool allowed) {
    std::lock_guard lock(state_.mutex);
    state_.player.canStream = allowed;
}

void LogInArea::SetSingleScreenLogIn(bool single) {
    std::lock_guard lock(state_.mutex);
    singleScreenLogIn_ = single;
}

void LogInArea::SetUnreachable(bool unreachable) {
    std::lock_guard lock(state_.mutex);
    unreachable_ = unreachable;
}

void LogInArea::ForgetSessionToken() {
    std::lock_guard lock(state_.mutex);
    tokenForgotten_ = true;
}

std::vector<std::string> LogInArea::FailureReports() const {
    std::lock_guard lock(state_.mutex);
    return failureReports_;
}

// Only changes the time told to the client: the bearer check looks at no clock. ForgetSessionToken
// is the switch that gets the token refused.
void LogInArea::SetTokenValidTo(std::int64_t unixSeconds) {
    std::lock_guard lock(state_.mutex);
    tokenValidTo_ = unixSeconds;
}

// The log-in treats any text here as a ban and passes it on without comparing it to a clock; an
// empty text lifts the ban.
void LogInArea::BanPlayer(const std::string& untilIso) {
    std::lock_guard lock(state_.mutex);
    bannedUntil_ = untilIso;
}

std::vector<std::string> LogInArea::DeviceSecrets() const {
    std::lock_guard lock(state_.mutex);
    return deviceSecrets_;
}

}  // namespace Tovak::Backend
