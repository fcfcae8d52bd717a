/*
 * Sorts purchase limit types into individual and global ones; a type not named here is neither.
 */
#include "protocol/PurchaseLimitTypeExtensions.h"

#include "protocol/common.pb.h"

namespace Tovak::Api::PurchaseLimitTypeExtensions {

bool IsIndividual(PurchaseLimitType type) {
    return type == individual_lifetime || type == individual_timed;
}

bool IsGlobal(PurchaseLimitType type) {
    return type == global_timed;
}

}  // namespace Tovak::Api::PurchaseLimitTypeExtensions
