#pragma once

#include <nlohmann/json.hpp>

namespace Tovak::SlotClient {

// What the client keeps per slot game between runs, stored under the game's id as {"BetPerLineIndex":2}.
struct SlotGameClientData {
    // The chosen bet's index in the model's BetsPerLine.
    int BetPerLineIndex = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SlotGameClientData, BetPerLineIndex)

}  // namespace Tovak::SlotClient
