#pragma once

#include <memory>

#include "protocol/IDailyBonusData.h"

namespace Tovak::Api {

class DailyBonusResponse;

// The daily-bonus state of a daily-bonus reply. It shares the reply and reads it on every call,
// so later changes of the reply show through.
class DailyBonusResponseData final : public IDailyBonusData {
public:
    // Throws std::invalid_argument for a null reply.
    explicit DailyBonusResponseData(std::shared_ptr<const DailyBonusResponse> response);

    const google::protobuf::RepeatedPtrField<RewardItem>& Reward() const override;
    const PremiumDailyBonusBoostData* PremiumBoostData() const override;

private:
    std::shared_ptr<const DailyBonusResponse> response_;
};

}  // namespace Tovak::Api
