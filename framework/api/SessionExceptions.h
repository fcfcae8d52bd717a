#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/DateTime.h"

namespace Tovak::Framework {

// The errors of the REST session and its log-in. Each says what happened in its message; none carries
// more than its fields.

// No player is logged in on this device.
class LoggedOutException : public std::runtime_error {
public:
    LoggedOutException() : std::runtime_error("No player is logged in") {}
};

// The application must restart to load another player.
class RestartRequiredException : public std::runtime_error {
public:
    RestartRequiredException() : std::runtime_error("The application must restart") {}

protected:
    explicit RestartRequiredException(const std::string& message) : std::runtime_error(message) {}
};

// The application's version is too old; the player must update.
class ForceUpdateRequiredException : public RestartRequiredException {
public:
    ForceUpdateRequiredException() : RestartRequiredException("The application must be updated") {}
};

// The player is banned until EndDateTime (local time; the minimum date when the server gave none).
class PlayerBannedException : public std::runtime_error {
public:
    explicit PlayerBannedException(Core::DateTime endDateTime)
        : std::runtime_error("The player is banned"), endDateTime_(endDateTime) {}
    Core::DateTime EndDateTime() const { return endDateTime_; }

private:
    Core::DateTime endDateTime_;
};

// Play is not allowed from the player's location; the message is the server's text.
class LocationBlockedException : public std::runtime_error {
public:
    explicit LocationBlockedException(const std::string& message) : std::runtime_error(message) {}
};

// The servers are in maintenance until EndDateTime (as for a ban).
class ServerMaintenanceException : public std::runtime_error {
public:
    explicit ServerMaintenanceException(Core::DateTime endDateTime)
        : std::runtime_error("The servers are in maintenance"), endDateTime_(endDateTime) {}
    Core::DateTime EndDateTime() const { return endDateTime_; }

private:
    Core::DateTime endDateTime_;
};

// The referral code given at log-in is invalid.
class InvalidRefCodeException : public std::runtime_error {
public:
    InvalidRefCodeException() : std::runtime_error("The referral code is invalid") {}
};

// The device is offline.
class NoInternetConnectionException : public std::runtime_error {
public:
    NoInternetConnectionException() : std::runtime_error("No internet connection") {}
};

// The authorization request was answered 418: the client switches to the fallback API endpoint.
class UseFallbackApiEndpointException : public std::runtime_error {
public:
    UseFallbackApiEndpointException() : std::runtime_error("Use the fallback API endpoint") {}
};

}  // namespace Tovak::Framework
