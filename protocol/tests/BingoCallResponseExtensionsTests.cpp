/*
 * Checks two values read from a bingo call reply: the seconds for which a refused card stays
 * locked, and the coin amount of a jackpot. The lock time is measured against a clock value that
 * the caller passes in, so the test can fix one moment for all its rows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "protocol/BingoCallResponseExtensions.h"
#include "protocol/api.pb.h"

namespace Tovak::Api {
namespace {

using Core::DateTime;
using Core::DateTimeKind;

TEST(BingoCallResponseExtensionsTests, ARefusedCardIsLockedForTheTimeLeftRoundedUpToWholeSeconds) {
    const DateTime now(2024, 1, 31, 18, 5, 0, 0, DateTimeKind::Utc);
    struct Case {
        std::string timeoutEnd;
        std::optional<std::int64_t> seconds;
    };
    // From 18:05:00 to 18:05:02.300 are 2.3 seconds, which round up to 3; a single millisecond
    // gives 1. An end that is now or past gives 0 and not a negative number, while a text without
    // milliseconds or without the final Z gives no value.
    const std::vector<Case> cases = {
        {"2024-01-31T18:05:02.300Z", 3},           {"2024-01-31T18:05:03.000Z", 3},
        {"2024-01-31T18:05:00.001Z", 1},           {"2024-01-31T19:05:00.000Z", 3600},
        {"2024-01-31T18:05:00.000Z", 0},           {"2024-01-31T18:04:58.000Z", 0},
        {"0001-01-01T00:00:00.000Z", 0},           {"2024-01-31T18:05:02Z", std::nullopt},
        {"2024-01-31T18:05:02.300", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeoutEnd);
        BingoCallResponse response;
        response.set_timeout_end(c.timeoutEnd);
        EXPECT_EQ(BingoCallResponseExtensions::GetLockSeconds(response, now), c.seconds);
    }
}

TEST(BingoCallResponseExtensionsTests, TheJackpotShowsTheFirstCoinsEntry) {
    BingoCallResponse response;
    EXPECT_EQ(BingoCallResponseExtensions::GetJackpotCoins(response), std::nullopt);
    RewardItem* credits = response.add_jackpot_reward();
    credits->set_item_id(BingoCredits);
    credits->set_amount(50);
    EXPECT_EQ(BingoCallResponseExtensions::GetJackpotCoins(response), std::nullopt) << "no coins entry";
    // These follow the credits entry, so the expected 2500 is the first entry for coins, neither
    // the first of the list nor the sum 2600.
    for (int amount : {2500, 100}) {
        RewardItem* coins = response.add_jackpot_reward();
        coins->set_item_id(Coins);
        coins->set_amount(amount);
    }
    EXPECT_EQ(BingoCallResponseExtensions::GetJackpotCoins(response), 2500);
}

}  // namespace
}  // namespace Tovak::Api
