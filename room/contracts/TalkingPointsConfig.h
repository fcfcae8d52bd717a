#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace Tovak::Application {

// The prompts of one day for the host tools, shown one per round in turn.
struct TalkingPoints {
    Core::DateTime Date{};
    std::vector<std::string> Messages{};
};

// Prompts for the host side. Nothing fills it yet: the show API keeps none, so the host tools show no
// prompts.
struct TalkingPointsConfig {
    std::vector<Application::TalkingPoints> TalkingPoints{};
    // Seconds a prompt stays on screen; the message panel uses 5 s below 1.
    std::int32_t Ttl = 0;
    // Seconds from a round's end to the next prompt; below 1 means at once.
    std::int32_t Delay = 0;
};

}  // namespace Tovak::Application
