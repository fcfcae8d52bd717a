#include "slots/minigame/MiniGameReelData.h"

#include <stdexcept>
#include <string>

#include "protocol/common/enums.pb.h"

namespace Tovak::MiniGame {

namespace {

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
    return names[static_cast<int>(multiplier) - 1];
}

const char* VisualTypeName(ReelItemVisualType type) {
    switch (type) {
        case ReelItemVisualType::Medium:
            return "Medium";
        case ReelItemVisualType::Big:
            return "Big";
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
    if (multipliers == nullptr) {
        throw std::invalid_argument("multiplierReelDatas");
    }
    if (rewards == nullptr) {
        throw std::invalid_argument("rewardReelDatas");
    }
    Net::MiniGameConfiguration config;
    config.Bet = bet;
    config.MultiplierReelDatas = *multipliers;
    config.RewardReelDatas = *rewards;
    return config;
}

}  // namespace Tovak::MiniGame
