/*
 * Tells whether a purchase limit has a counter and formats it; the text does not depend on that
 * test, so a limit of 0 still gives text such as "2/0".
 */
#include "protocol/StoreTimedLimitExtensions.h"

#include "protocol/common.pb.h"

namespace Tovak::Api::StoreTimedLimitExtensions {

bool HasCounter(const StoreTimedLimit& limit) {
    return limit.limit_value() > 0;
}

std::string CounterText(const StoreTimedLimit& limit) {
    return std::to_string(limit.current_purchase_counter()) + "/" + std::to_string(limit.limit_value());
}

}  // namespace Tovak::Api::StoreTimedLimitExtensions
