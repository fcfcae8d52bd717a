#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Tovak::Application {

// What the device keeps of the golden ball drop, across sessions and events: the event whose introduction
// was seen and the chosen multiplier's position in the event's list.
struct GoldenBallDropUserData {
    std::string EventId;
    int MultiplierIndex = 0;
};

// Members "EventId" and "MultiplierIndex"; a missing member keeps its default.
void to_json(nlohmann::json& json, const GoldenBallDropUserData& data);
void from_json(const nlohmann::json& json, GoldenBallDropUserData& data);

}  // namespace Tovak::Application
