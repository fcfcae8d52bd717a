/*
 * The definition sits here because handling a vector of GiftItem needs the complete protobuf type.
 */
#include <optional>
#include <vector>

#include "protocol/common/GiftItem.pb.h"
#include "room/contracts/NullRoomServices.h"

namespace Tovak::Application {

const std::optional<std::vector<Api::GiftItem>>& NullGiftService::Gifts() const {
    static const std::optional<std::vector<Api::GiftItem>> none;
    return none;
}

}  // namespace Tovak::Application
