/*
 * Checks the sorting of purchase limit kinds into individual, global or neither.
 */
#include <gtest/gtest.h>

#include <vector>

#include "protocol/PurchaseLimitTypeExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

TEST(PurchaseLimitTypeExtensionsTests, BothIndividualKindsCountAsOneAndTheGlobalKindApart) {
    struct Case {
        PurchaseLimitType type;
        bool individual;
        bool global;
    };
    // The last two rows pass the bare numbers 4 and -1, which count as neither kind, just like
    // no_limits. One answer can therefore not be computed as the opposite of the other.
    const std::vector<Case> cases = {
        {no_limits, false, false},
        {individual_lifetime, true, false},
        {individual_timed, true, false},
        {global_timed, false, true},
        {static_cast<PurchaseLimitType>(4), false, false},
        {static_cast<PurchaseLimitType>(-1), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(PurchaseLimitTypeExtensions::IsIndividual(c.type), c.individual);
        EXPECT_EQ(PurchaseLimitTypeExtensions::IsGlobal(c.type), c.global);
    }
}

}  // namespace
}  // namespace Tovak::Api
