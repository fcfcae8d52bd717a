/*
 * Maps the device record to a one-member JSON object and back, reading an absent member as false.
 */
#include "liveops/pulltab/PullTabPartyUserData.h"

namespace Tovak::Application {

void to_json(nlohmann::json& json, const PullTabPartyUserData& data) {
    json = nlohmann::json{{"IsIntroSeen", data.IsIntroSeen}};
}

void from_json(const nlohmann::json& json, PullTabPartyUserData& data) {
    data.IsIntroSeen = json.value("IsIntroSeen", false);
}

}  // namespace Tovak::Application
