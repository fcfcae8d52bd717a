#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "framework/storage/JsonConversion.h"

namespace Tovak::Net {

// One entry of the mini game's multiplier reel, as the server sends it.
struct MultiplierReelData {
    // The name of a multiplier ("X2").
    std::string MultiplierRaw;
    // The name of how prominently the cell is drawn ("Small", "Medium", "Big").
    std::string ReelVisualTypeRaw;
    float Weight = 0;

    static constexpr auto JsonMembers() {
        using Framework::Member;
        return std::tuple{Member("MultiplierRaw", &MultiplierReelData::MultiplierRaw),
                          Member("ReelVisualTypeRaw", &MultiplierReelData::ReelVisualTypeRaw),
                          Member("Weight", &MultiplierReelData::Weight)};
    }
};

// One entry of the mini game's reward reel: an item by its value name and how many of it.
struct RewardReelData {
    std::string RewardRaw;
    int Amount = 0;
    std::string ReelVisualTypeRaw;
    float Weight = 0;

    static constexpr auto JsonMembers() {
        using Framework::Member;
        return std::tuple{Member("RewardRaw", &RewardReelData::RewardRaw),
                          Member("Amount", &RewardReelData::Amount),
                          Member("ReelVisualTypeRaw", &RewardReelData::ReelVisualTypeRaw),
                          Member("Weight", &RewardReelData::Weight)};
    }
};

// The bingo room's mini game, read from the JSON text of the join reply and taken as sent: the bet of one
// spin, the two reels in reel order and how many spins one automatic series may make.
struct MiniGameConfiguration {
    int Bet = 0;
    std::vector<MultiplierReelData> MultiplierReelDatas;
    std::vector<RewardReelData> RewardReelDatas;
    int AutoSpinCount = 0;

    static constexpr auto JsonMembers() {
        using Framework::Member;
        return std::tuple{Member("Bet", &MiniGameConfiguration::Bet),
                          Member("MultiplierReelDatas", &MiniGameConfiguration::MultiplierReelDatas),
                          Member("RewardReelDatas", &MiniGameConfiguration::RewardReelDatas),
                          Member("AutoSpinCount", &MiniGameConfiguration::AutoSpinCount)};
    }
};

}  // namespace Tovak::Net
