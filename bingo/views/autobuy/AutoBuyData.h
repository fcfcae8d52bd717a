#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Tovak::BingoClient {

// The automatic-buying switch as stored for the round it was set in, so a re-join of that round keeps it.
struct AutoBuyData {
    bool IsAutobuyCurrentlyActive = false;
    std::string CurrentRoundId;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AutoBuyData, IsAutobuyCurrentlyActive, CurrentRoundId)
};

}  // namespace Tovak::BingoClient
