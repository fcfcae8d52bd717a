#pragma once

#include <optional>

#include "platform/core/DateTime.h"

namespace Tovak::Api {

class AuthorizationBlockedResponse;
class AuthorizationResponse;
class AuthorizationResponseV2;

// What a log-in answer holds.
enum class LogInAnswer {
    // A log-in answer that can be applied: it carries the client configuration and the profile.
    Authorized,
    // A refusal for one of the known reasons.
    Blocked,
    // Neither answer, a refusal for a reason the schema does not name, or a log-in answer without its
    // configuration or profile: the log-in fails like any other failed log-in.
    Unusable,
};

// Reading the answers of a log-in.
class AuthorizationExtensions {
public:
    static LogInAnswer GetAnswer(const AuthorizationResponseV2& answer);
    // When the block ends, in UTC; none when `expires_at` is not a time in the wire's format.
    static std::optional<Core::DateTime> GetBlockEnd(const AuthorizationBlockedResponse& blocked);
    // When the session token expires, in UTC: `token_valid_to` in Unix seconds, so an absent value
    // is 1970-01-01. A value beyond the dates the clock can hold gives its first or last date.
    static Core::DateTime GetTokenExpiry(const AuthorizationResponse& response);
};

}  // namespace Tovak::Api
