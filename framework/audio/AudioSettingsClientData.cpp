/*
 * Turns the three audio switches into a JSON object and back.
 */
#include "framework/audio/AudioSettingsClientData.h"

namespace Tovak::Framework {

void to_json(nlohmann::ordered_json& json, const AudioSettingsClientData& data) {
    json = nlohmann::ordered_json{
        {"IsSoundOn", data.IsSoundOn}, {"IsMusicOn", data.IsMusicOn}, {"IsVoiceOn", data.IsVoiceOn}};
}

void from_json(const nlohmann::json& json, AudioSettingsClientData& data) {
    // A member the record lacks keeps its default.
    const AudioSettingsClientData defaults;
    // A missing key falls back to true, the struct's default, but nlohmann's value() throws when a
    // present member has another type, such as null.
    data.IsSoundOn = json.value("IsSoundOn", defaults.IsSoundOn);
    data.IsMusicOn = json.value("IsMusicOn", defaults.IsMusicOn);
    data.IsVoiceOn = json.value("IsVoiceOn", defaults.IsVoiceOn);
}

}  // namespace Tovak::Framework
