/*
 * Gives read access to a shared daily-bonus reply.
 */
#include "protocol/DailyBonusResponseData.h"

#include <stdexcept>
#include <utility>

#include "protocol/api.pb.h"

namespace Tovak::Api {

DailyBonusResponseData::DailyBonusResponseData(std::shared_ptr<const DailyBonusResponse> response)
    : response_(std::move(response)) {
    // Checked once here, so both accessors can dereference the pointer without a test.
    if (response_ == nullptr) {
        throw std::invalid_argument("DailyBonusResponseData needs a daily-bonus reply");
    }
}

const google::protobuf::RepeatedPtrField<RewardItem>& DailyBonusResponseData::Reward() const {
    return response_->reward();
}

const PremiumDailyBonusBoostData* DailyBonusResponseData::PremiumBoostData() const {
    // Presence is tested first because the protobuf getter returns a default instance, not null,
    // for an unset message.
    return response_->has_premium_boost_data() ? &response_->premium_boost_data() : nullptr;
}

}  // namespace Tovak::Api
