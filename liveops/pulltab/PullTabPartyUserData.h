#pragma once

#include <nlohmann/json.hpp>

namespace Tovak::Application {

// What the device keeps of the pull-tab party: the player has revealed the practice card's winning row.
struct PullTabPartyUserData {
    bool IsIntroSeen = false;
};

// The member "IsIntroSeen"; a missing member keeps its default.
void to_json(nlohmann::json& json, const PullTabPartyUserData& data);
void from_json(const nlohmann::json& json, PullTabPartyUserData& data);

}  // namespace Tovak::Application
