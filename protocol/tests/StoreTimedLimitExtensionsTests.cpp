/*
 * Checks the purchase counter of a timed limit, both its text and whether it is shown, by setting
 * the two numbers on a fresh message for each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/StoreTimedLimitExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

TEST(StoreTimedLimitExtensionsTests, TheCounterShowsPurchasesMadeOfAllowedAndHidesWithoutALimit) {
    struct Case {
        int made;
        int allowed;
        bool shown;
        std::string text;
    };
    // Visibility depends on the allowed number being above 0, not on purchases left: 5 of 5 is
    // still shown. The text is built even when hidden, as in "2/-1".
    const std::vector<Case> cases = {
        {3, 5, true, "3/5"},  {0, 1, true, "0/1"},    {5, 5, true, "5/5"},
        {0, 0, false, "0/0"}, {2, -1, false, "2/-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StoreTimedLimit limit;
        limit.set_current_purchase_counter(c.made);
        limit.set_limit_value(c.allowed);
        EXPECT_EQ(StoreTimedLimitExtensions::HasCounter(limit), c.shown);
        EXPECT_EQ(StoreTimedLimitExtensions::CounterText(limit), c.text);
    }
}

}  // namespace
}  // namespace Tovak::Api
