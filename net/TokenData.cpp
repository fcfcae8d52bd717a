/*
 * Maps the stored session and the device switches to JSON and back, through the functions nlohmann
 * finds by argument-dependent lookup. Members missing on reading fall back to defaults, but a
 * member of the wrong type throws.
 */
#include "net/TokenData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Tovak::Net {

void to_json(nlohmann::json& json, const TokenData& token) {
    json = nlohmann::json{{"Token", token.Token},
                          {"PlayerId", token.PlayerId},
                          {"ValidToString", token.ValidTo.ToRoundTripString()},
                          {"LoggedInWithInt", static_cast<int>(token.LoggedInWith)},
                          {"DefaultProfileImageKey", token.DefaultProfileImageKey}};
}

void from_json(const nlohmann::json& json, TokenData& token) {
    token.Token = json.value("Token", std::string());
    token.PlayerId = json.value("PlayerId", std::string());
    // A missing member reaches the parser as an empty string, not as a default time.
    token.ValidTo =
        Core::DateTime::ParseRoundTrip(json.value("ValidToString", std::string())).ToUniversalTime();
    const int method = json.value("LoggedInWithInt", 0);
    // Checked before the cast, so that -1 or a number past GooglePlayGames never becomes a
    // LogInMethod. A method added after that one needs this bound moved. A throw here leaves the
    // earlier members already overwritten.
    if (method < 0 || method > static_cast<int>(LogInMethod::GooglePlayGames)) {
        throw std::out_of_range("The stored log-in method is not one the client knows");
    }
    token.LoggedInWith = static_cast<LogInMethod>(method);
    token.DefaultProfileImageKey = json.value("DefaultProfileImageKey", std::string());
}

void to_json(nlohmann::json& json, const DeviceConfigData& config) {
    json =
        nlohmann::json{{"LogInBypass", config.LogInBypass}, {"SingleScreenLogIn", config.SingleScreenLogIn}};
}

void from_json(const nlohmann::json& json, DeviceConfigData& config) {
    config.LogInBypass = json.value("LogInBypass", false);
    config.SingleScreenLogIn = json.value("SingleScreenLogIn", false);
}

}  // namespace Tovak::Net
