/*
 * Writes the record as a two-member JSON object and reads it back leniently: an absent member
 * becomes "" or 0, whereas a wrongly typed one throws.
 */
#include "liveops/goldenball/GoldenBallDropUserData.h"

namespace Tovak::Application {

void to_json(nlohmann::json& json, const GoldenBallDropUserData& data) {
    json = nlohmann::json{{"EventId", data.EventId}, {"MultiplierIndex", data.MultiplierIndex}};
}

void from_json(const nlohmann::json& json, GoldenBallDropUserData& data) {
    data.EventId = json.value("EventId", std::string());
    data.MultiplierIndex = json.value("MultiplierIndex", 0);
}

}  // namespace Tovak::Application
