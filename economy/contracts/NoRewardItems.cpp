/*
 * Hands out one empty list, built on first call and not deleted, so its references stay valid
 * during shutdown.
 */
#include "economy/contracts/NoRewardItems.h"

#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application {

const google::protobuf::RepeatedPtrField<Api::RewardItem>& NoRewardItems() {
    static const auto* const none = new google::protobuf::RepeatedPtrField<Api::RewardItem>();
    return *none;
}

}  // namespace Tovak::Application
