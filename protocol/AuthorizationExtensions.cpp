/*
 * Turns the log-in messages of the wire into values the client can act on: the kind of answer, the
 * end of a block and the expiry of the token. Content that is absent or out of range gets a
 * defined result, so callers have to expect Unusable, an empty block end and an expiry held at the
 * limits of DateTime.
 */
#include "protocol/AuthorizationExtensions.h"

#include "protocol/api.pb.h"

namespace Tovak::Api {

LogInAnswer AuthorizationExtensions::GetAnswer(const AuthorizationResponseV2& answer) {
    switch (answer.response_case()) {
        case AuthorizationResponseV2::kAuthorizationResponse: {
            const AuthorizationResponse& response = answer.authorization_response();
            return response.has_configs() && response.has_player_profile() ? LogInAnswer::Authorized
                                                                           : LogInAnswer::Unusable;
        }
        case AuthorizationResponseV2::kAuthorizationBlockedResponse:
            // The field can carry a number that the schema has no name for, so the reason is
            // checked before the refusal counts as Blocked.
            return AuthorizationBlockedReason_IsValid(answer.authorization_blocked_response().reason())
                       ? LogInAnswer::Blocked
                       : LogInAnswer::Unusable;
        case AuthorizationResponseV2::RESPONSE_NOT_SET:
            break;
    }
    return LogInAnswer::Unusable;
}

std::optional<Core::DateTime> AuthorizationExtensions::GetBlockEnd(
    const AuthorizationBlockedResponse& blocked) {
    return Core::DateTime::TryParseIso(blocked.expires_at());
}

Core::DateTime AuthorizationExtensions::GetTokenExpiry(const AuthorizationResponse& response) {
    const std::int64_t seconds = response.token_valid_to();
    const std::int64_t first =
        Core::DateTime::MinValue().WithKind(Core::DateTimeKind::Utc).ToUnixTimeSeconds();
    const std::int64_t last =
        Core::DateTime::MaxValue().WithKind(Core::DateTimeKind::Utc).ToUnixTimeSeconds();
    // The range is checked in seconds, before the conversion, so FromUnixTimeSeconds gets only
    // values from first to last.
    if (seconds < first) {
        return Core::DateTime::MinValue().WithKind(Core::DateTimeKind::Utc);
    }
    if (seconds > last) {
        return Core::DateTime::MaxValue().WithKind(Core::DateTimeKind::Utc);
    }
    return Core::DateTime::FromUnixTimeSeconds(seconds);
}

}  // namespace Tovak::Api
