/*
 * Checks when the condition of a CRM pop-up trigger yields a minimum player level: the trigger
 * must be a level-up and its value must be a 32-bit decimal integer from first to last character.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/CRMTriggerDescriptorExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

TEST(CRMTriggerDescriptorExtensionsTests, OnlyALevelUpConditionWithADecimalIntegerSetsAMinimumLevel) {
    struct Case {
        CRMPopupTrigger trigger;
        std::string value;
        std::optional<std::int32_t> level;
    };
    // 2147483647 is the largest value that fits, so one more gives no level instead of wrapping
    // round. Leading zeros and a minus sign are accepted; a plus sign, blanks, trailing letters
    // and a decimal point are not.
    const std::vector<Case> cases = {
        {level_up, "12", 12},
        {level_up, "0", 0},
        {level_up, "007", 7},
        {level_up, "-3", -3},
        {level_up, "2147483647", 2147483647},
        {level_up, "2147483648", std::nullopt},
        {level_up, "twelve", std::nullopt},
        {level_up, "", std::nullopt},
        {level_up, "12a", std::nullopt},
        {level_up, " 12", std::nullopt},
        {level_up, "12 ", std::nullopt},
        {level_up, "+12", std::nullopt},
        {level_up, "12.0", std::nullopt},
        {login, "12", std::nullopt},
        {no_trigger, "12", std::nullopt},
        {static_cast<CRMPopupTrigger>(11), "12", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.trigger) + " '" + c.value + "'");
        CRMTriggerDescriptor descriptor;
        descriptor.set_trigger(c.trigger);
        descriptor.set_value(c.value);
        EXPECT_EQ(CRMTriggerDescriptorExtensions::MinimumLevel(descriptor), c.level);
    }
}

}  // namespace
}  // namespace Tovak::Api
