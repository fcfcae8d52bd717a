#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "net/MiniGameConfiguration.h"

namespace Tovak::Api {
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::MiniGame {

// The factor of a multiplier entry's prize.
enum class MiniGameMultiplier { X1 = 1, X2 = 2, X3 = 3, X4 = 4, X5 = 5 };

// How prominently a reel cell is drawn.
enum class ReelItemVisualType { Small = 0, Medium = 1, Big = 2 };

// The typed values of the server's raw texts, read on demand and never stored: a text that names no value
// reads as Small, as a multiplier of 0 and as ItemId None.
ReelItemVisualType ParseVisualType(std::string_view raw);
int ParseMultiplier(std::string_view raw);
Api::ItemId ParseReward(std::string_view raw);

const char* MultiplierName(MiniGameMultiplier multiplier);
const char* VisualTypeName(ReelItemVisualType type);

// The validating constructors of code that builds a configuration itself (the offline mini-game API); each
// throws std::out_of_range or std::invalid_argument with the system's message. The JSON road never checks.
Net::MultiplierReelData MakeMultiplierReelData(MiniGameMultiplier multiplier, float weight,
                                               ReelItemVisualType visualType);
Net::RewardReelData MakeRewardReelData(Api::ItemId reward, int amount, float weight,
                                       ReelItemVisualType visualType);
Net::MiniGameConfiguration MakeConfiguration(int bet, const std::vector<Net::MultiplierReelData>* multipliers,
                                             const std::vector<Net::RewardReelData>* rewards);

// The test scenes' and the local back end's mini game: bet 1250 coins, ten multiplier entries (X1 carrying 82
// of their weight 102, X2 15, X3 5) and ten reward entries (coins and boosters, weight 990), no auto-spin
// limit.
Net::MiniGameConfiguration CannedConfiguration();

// The sum of the entries' weights.
template <class TEntry>
double TotalWeight(const std::vector<TEntry>& entries) {
    double total = 0;
    for (const TEntry& entry : entries) {
        total += entry.Weight;
    }
    return total;
}

// The position of the entry whose weight range (running total before it, running total after it] holds `draw`
// (0 to the total): a draw of exactly 0 picks the first entry.
template <class TEntry>
int WeightedSlot(const std::vector<TEntry>& entries, double draw) {
    double total = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        total += entries[i].Weight;
        if (draw <= total) {
            return static_cast<int>(i);
        }
    }
    return entries.empty() ? -1 : static_cast<int>(entries.size()) - 1;
}

}  // namespace Tovak::MiniGame
