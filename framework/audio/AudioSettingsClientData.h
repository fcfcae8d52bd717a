#pragma once

#include <nlohmann/json.hpp>

namespace Tovak::Framework {

// The player's audio switches as stored under "audio-settings":
// {"IsSoundOn":..,"IsMusicOn":..,"IsVoiceOn":..}.
struct AudioSettingsClientData {
    bool IsSoundOn = true;
    bool IsMusicOn = true;
    bool IsVoiceOn = true;

    bool operator==(const AudioSettingsClientData&) const = default;
};

// Members in the record's order.
void to_json(nlohmann::ordered_json& json, const AudioSettingsClientData& data);
void from_json(const nlohmann::json& json, AudioSettingsClientData& data);

}  // namespace Tovak::Framework
