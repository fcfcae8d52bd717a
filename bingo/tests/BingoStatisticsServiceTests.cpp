/*
 * Checks that the statistics service keeps a round's win and its card purchase as separate facts
 * under the round's id, between Initialize and Dispose.
 */
#include <gtest/gtest.h>

#include "bingo/BingoStatisticsService.h"

namespace Tovak::BingoClient {
namespace {

TEST(BingoStatisticsServiceTest, RecordsEachFactPerRound) {
    BingoStatisticsService statistics;
    statistics.Initialize();
    EXPECT_FALSE(statistics.AreCardsPurchased("round-1"));
    EXPECT_FALSE(statistics.IsBingoWon("round-1"));

    statistics.BingoWon("round-1");
    // A repeated report must leave the win set, not toggle it back.
    statistics.BingoWon("round-1");
    statistics.CardsBought("round-2");

    EXPECT_TRUE(statistics.IsBingoWon("round-1"));
    EXPECT_FALSE(statistics.AreCardsPurchased("round-1"));
    EXPECT_TRUE(statistics.AreCardsPurchased("round-2"));
    EXPECT_FALSE(statistics.IsBingoWon("round-2"));
    statistics.Dispose();
}

}  // namespace
}  // namespace Tovak::BingoClient
