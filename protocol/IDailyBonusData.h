#pragma once

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

namespace Tovak::Api {

class PremiumDailyBonusBoostData;
class RewardItem;

// The latest daily-bonus state as the daily bonus service passes it to its listeners.
class IDailyBonusData {
public:
    virtual ~IDailyBonusData() = default;

    // The reward list of the underlying message itself, not a copy.
    virtual const google::protobuf::RepeatedPtrField<RewardItem>& Reward() const = 0;

    // The premium boost's state; null when the message has none, which means that the boost is not
    // offered.
    virtual const PremiumDailyBonusBoostData* PremiumBoostData() const = 0;
};

}  // namespace Tovak::Api
