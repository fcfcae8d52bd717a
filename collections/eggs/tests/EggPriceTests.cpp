/*
 * Checks the speed-up price of an egg with a table of cases, all measured from one fixed moment so
 * that the expected numbers do not depend on when the test runs. The price is the share of the
 * cost that matches the time left, rounded up and held between 1 and the cost, while a free egg
 * stays at 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/eggs/EggPrice.h"
#include "collections/eggs/tests/EggsFixture.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/core/TimeSpan.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Testing {
namespace {

using Core::TimeSpan;

TEST(EggPriceTests, ThePriceFallsWithTheTimeLeftBetweenOneAndTheCost) {
    const Core::DateTime now = Framework::DateTimeUtils::ParseFromIso("2024-03-01T18:30:00.000Z");
    auto at = [now](TimeSpan offset) { return Framework::DateTimeUtils::GetIsoFromDateTime(now + offset); };
    struct Case {
        std::string name;
        int minutes;
        int cost;
        std::string endTime;
        int price;
    };
    // 45 of 60 minutes left at a cost of 100 gives 100 * 45 / 60 = 75. Ten seconds left gives 100
    // * 10 / 3600, about 0.28, which rounds up to 1.
    const std::vector<Case> cases = {
        {"45 minutes left", 60, 100, at(TimeSpan::FromMinutes(45)), 75},
        {"10 seconds left rounds up", 60, 100, at(TimeSpan::FromSeconds(10)), 1},
        {"just started", 60, 100, at(TimeSpan::FromMinutes(60)), 100},
        {"ready", 60, 100, at(-TimeSpan::FromMinutes(1)), 1},
        {"ready this instant", 60, 100, at(TimeSpan()), 1},
        {"a free egg", 60, 0, at(TimeSpan::FromMinutes(45)), 0},
        {"an end beyond its duration costs no more than the cost", 60, 100, at(TimeSpan::FromHours(5)), 100},
        {"not started", 60, 100, "", 100},
        {"no duration", 0, 100, at(TimeSpan::FromMinutes(10)), 1},
        {"no duration and ready this instant", 0, 100, at(TimeSpan()), 1},
        {"an end far beyond the 32-bit range", 1, 2'000'000'000, at(TimeSpan::FromDays(3000)), 2'000'000'000},
        {"an unreadable end reads as not started", 60, 100, "2024-03-01 18:30", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EggPrice::SpeedUpPrice(MakeEgg("e", Api::EggsSilver, c.minutes, c.cost, c.endTime), now),
                  c.price);
    }
}

}  // namespace
}  // namespace Tovak::Application::Testing
