#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "net/LogInMethod.h"
#include "platform/core/DateTime.h"

namespace Tovak::Net {

// The stored session: the bearer token, whose player it is, until when it is valid and how it was got.
// Stored with the members "Token", "PlayerId", "ValidToString", "LoggedInWithInt" and
// "DefaultProfileImageKey", the end of validity as round-trip UTC text. A credential: never logged.
struct TokenData {
    std::string Token;
    std::string PlayerId;
    Core::DateTime ValidTo;
    LogInMethod LoggedInWith = LogInMethod::Device;
    std::string DefaultProfileImageKey;
};

// Throws nlohmann::json::exception or Core::FormatException for a record that does not read.
void to_json(nlohmann::json& json, const TokenData& token);
void from_json(const nlohmann::json& json, TokenData& token);

// The two switches the server gives per device before log-in.
struct DeviceConfigData {
    bool LogInBypass = false;
    bool SingleScreenLogIn = false;
};

void to_json(nlohmann::json& json, const DeviceConfigData& config);
void from_json(const nlohmann::json& json, DeviceConfigData& config);

}  // namespace Tovak::Net
