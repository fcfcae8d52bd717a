/*
 * Converts between the raw texts of a reel configuration and their typed values, and builds
 * checked configurations in code. The Parse functions fall back to a default on unknown text,
 * while the Make functions throw on bad numbers. The Make functions write their texts through the
 * same names that the Parse functions read, so a named value parses back to itself.
 */
#include "slots/minigame/MiniGameReelData.h"

#include <stdexcept>
#include <string>

#include "protocol/common/enums.pb.h"

namespace Tovak::MiniGame {

namespace {

// A weight above 0 gives the entry a range of its own in WeightedSlot; an entry of weight 0 would
// add nothing to the running total.
void CheckWeight(float weight) {
    if (weight <= 0) {
        throw std::out_of_range("weight: Slot weight must be greater than 0");
    }
}

}  // namespace

ReelItemVisualType ParseVisualType(std::string_view raw) {
    if (raw == "Medium") {
        return ReelItemVisualType::Medium;
    }
    if (raw == "Big") {
        return ReelItemVisualType::Big;
    }
    return ReelItemVisualType::Small;
}

// Takes exactly two characters, a capital X and a digit from 1 to 5: "X3" gives '3' - '0' = 3,
// while "x3", "X6" and "X10" give 0.
int ParseMultiplier(std::string_view raw) {
    if (raw.size() == 2 && raw[0] == 'X' && raw[1] >= '1' && raw[1] <= '5') {
        return raw[1] - '0';
    }
    return 0;
}

Api::ItemId ParseReward(std::string_view raw) {
    Api::ItemId item = Api::None;
    if (!Api::ItemId_Parse(std::string(raw), &item)) {
        return Api::None;
    }
    return item;
}

const char* MultiplierName(MiniGameMultiplier multiplier) {
    static constexpr const char* names[] = {"X1", "X2", "X3", "X4", "X5"};
    // The factors start at 1 and the array at 0, so X1 reads index 0 and X5 index 4.
    return names[static_cast<int>(multiplier) - 1];
}

const char* VisualTypeName(ReelItemVisualType type) {
    switch (type) {
        case ReelItemVisualType::Medium:
            return "Medium";
        case ReelItemVisualType::Big:
            return "Big";
        // A value outside the enum is written as "Small", the same fallback that ParseVisualType
        // uses.
        default:
            return "Small";
    }
}

Net::MultiplierReelData MakeMultiplierReelData(MiniGameMultiplier multiplier, float weight,
                                               ReelItemVisualType visualType) {
    CheckWeight(weight);
    Net::MultiplierReelData data;
    data.ReelVisualTypeRaw = VisualTypeName(visualType);
    data.Weight = weight;
    data.MultiplierRaw = MultiplierName(multiplier);
    return data;
}

Net::RewardReelData MakeRewardReelData(Api::ItemId reward, int amount, float weight,
                                       ReelItemVisualType visualType) {
    // Checked before the amount, so an entry with both numbers bad reports its weight.
    CheckWeight(weight);
    if (amount < 1) {
        throw std::out_of_range("amount: Reward amount should be greater than 0");
    }
    Net::RewardReelData data;
    data.ReelVisualTypeRaw = VisualTypeName(visualType);
    data.Weight = weight;
    data.Amount = amount;
    data.RewardRaw = Api::ItemId_Name(reward);
    return data;
}

Net::MiniGameConfiguration MakeConfiguration(int bet, const std::vector<Net::MultiplierReelData>* multipliers,
                                             const std::vector<Net::RewardReelData>* rewards) {
    if (bet <= 0) {
        throw std::out_of_range("bet: Bet must be grater than 0");
    }
    // Only a null list is refused; an empty one passes.
    if (multipliers == nullptr) {
        throw std::invalid_argument("multiplierReelDatas");
    }
    if (rewards == nullptr) {
        throw std::invalid_argument("rewardReelDatas");
    }
    Net::MiniGameConfiguration config;
    config.Bet = bet;
    // The lists are copied, so the caller's vectors need to live only until the call returns, as
    // the local ones of CannedConfiguration do.
    config.MultiplierReelDatas = *multipliers;
    config.RewardReelDatas = *rewards;
    return config;
}

Net::MiniGameConfiguration CannedConfiguration() {
    using V = ReelItemVisualType;
    using M = MiniGameMultiplier;
    // The order matters to WeightedSlot: the first three weights 13, 15 and 5 give the ranges up
    // to 13, 28 and 33, so a draw of 20 picks position 1.
    const std::vector<Net::MultiplierReelData> multipliers = {
        MakeMultiplierReelData(M::X1, 13, V::Small), MakeMultiplierReelData(M::X1, 15, V::Small),
        MakeMultiplierReelData(M::X2, 5, V::Medium), MakeMultiplierReelData(M::X1, 13, V::Small),
        MakeMultiplierReelData(M::X1, 13, V::Small), MakeMultiplierReelData(M::X2, 5, V::Medium),
        MakeMultiplierReelData(M::X1, 15, V::Small), MakeMultiplierReelData(M::X2, 5, V::Medium),
        MakeMultiplierReelData(M::X1, 13, V::Small), MakeMultiplierReelData(M::X3, 5, V::Big)};
    const std::vector<Net::RewardReelData> rewards = {
        MakeRewardReelData(Api::Coins, 500, 40, V::Small),
        MakeRewardReelData(Api::Coins, 100, 20, V::Small),
        MakeRewardReelData(Api::Coins, 200, 7, V::Small),
        MakeRewardReelData(Api::Coins, 1500, 500, V::Medium),
        MakeRewardReelData(Api::Coins, 1500, 400, V::Big),
        MakeRewardReelData(Api::SingleDaubBooster, 1, 7, V::Small),
        MakeRewardReelData(Api::DoubleDaubBooster, 1, 5, V::Medium),
        MakeRewardReelData(Api::BingoCredits, 1, 5, V::Medium),
        MakeRewardReelData(Api::TripleDaubBooster, 1, 3, V::Big),
        MakeRewardReelData(Api::InstantWinBooster, 1, 3, V::Big)};
    return MakeConfiguration(1250, &multipliers, &rewards);
}

}  // namespace Tovak::MiniGame
