#pragma once

#include <string>
#include <string_view>

#include "framework/contracts/ClientPlayerData.h"

namespace Tovak::Application {

// The stored form of the player's record: one JSON object with every field, keys in a fixed order, dates as
// floating-point seconds since 1970-01-01 00:00.
struct ClientPlayerDataJson {
    static std::string Write(const Framework::ClientPlayerData& record);
    // A missing key reads as its type's zero value; unknown keys are ignored. A date out of range reads as
    // the largest date and logs "Invalid timestamp: {0}". Throws nlohmann::json::exception for text that is
    // not such an object.
    static Framework::ClientPlayerData Read(std::string_view text);
};

}  // namespace Tovak::Application
