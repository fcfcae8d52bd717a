/*
 * Checks that aimed placement hits the wanted cell when it can and falls back to a random one when
 * it cannot. The tests go from the raw cell picks, through building a booster effect, to choosing
 * a target from a card's prizes. The random generator is shared static state, so the fixture seeds
 * it before each test, and the pick tests reseed it in loops to cover many draws.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "bingo/Bingo75Utils.h"
#include "bingo/aimed/AimedBoosterPlacement.h"
#include "bingo/aimed/AimedPlacement.h"
#include "bingo/testing/CardBuilders.h"
#include "platform/core/Random.h"
#include "protocol/CardFeaturesExtensions.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {
namespace {

// Sets the coin values for the coin booster cases; the other rules stay at their protobuf
// defaults.
Api::RoundRules Rules() {
    Api::RoundRules rules;
    rules.add_coin_booster_values(50);
    return rules;
}

// A missing effect becomes an empty list, so a failed placement shows as a failed comparison and
// not as a read from an empty optional.
std::vector<int> UpdatedCells(const std::optional<Api::CardFeatures>& effect) {
    return effect ? Api::CardFeaturesExtensions::GetUpdatedCells(*effect) : std::vector<int>{};
}

class Aimed : public ::testing::Test {
protected:
    void SetUp() override {
        Bingo75Utils::SetupDefaultBingo();
        // A fixed seed makes a test's draws independent of which tests ran before it.
        Bingo75Utils::SetRandom(Core::Random(17));
    }
};

TEST_F(Aimed, TheFirstPickIsTheWantedCellWhenItIsFree) {
    const Api::Card card = Testing::LargeCard();
    // The centre, 12, is not in the free list, so past it a cell's number and its position in the
    // list can differ. Wanting 13 and 24 would expose code that mixes up the two.
    for (int wanted : {0, 13, 24}) {
        // Several seeds vary the random picks behind the wanted cell, so one lucky draw cannot
        // pass the test.
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            Bingo75Utils::SetRandom(Core::Random(seed));
            const std::vector<int> cells =
                AimedPlacement::GetAlmostRandomFreeCells(3, card, {}, wanted, false, true, false);
            ASSERT_EQ(cells.size(), 3u);
            EXPECT_EQ(cells[0], wanted);
            // A set drops duplicates, so a size of 3 proves that the wanted cell was not drawn a
            // second time.
            EXPECT_EQ(std::set<int>(cells.begin(), cells.end()).size(), 3u);
        }
    }
    // The centre is no free cell: the pick is random among the free ones; -1 wants nothing.
    for (int wanted : {12, -1}) {
        // Gathers the distinct first picks over 40 seeds to show that they really vary.
        std::set<int> first;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Bingo75Utils::SetRandom(Core::Random(seed));
            const std::vector<int> cells =
                AimedPlacement::GetAlmostRandomFreeCells(1, card, {}, wanted, false, true, false);
            ASSERT_EQ(cells.size(), 1u);
            EXPECT_NE(cells[0], 12);
            first.insert(cells[0]);
        }
        // A fallback stuck on one cell would leave a set of size 1; more than 5 different cells
        // shows a spread without relying on exact draws.
        EXPECT_GT(first.size(), 5u) << wanted;
    }
    // A count of 0 gives no cells, even though a cell is wanted.
    EXPECT_TRUE(AimedPlacement::GetAlmostRandomFreeCells(0, card, {}, 3, false, true, false).empty());
}

TEST_F(Aimed, CheatedBoostersOnlyOnPlayableCards) {
    Api::Card card = Testing::LargeCard();
    // Comparing with the whole list checks two things: the booster took cell 7, and it took
    // nothing else.
    EXPECT_EQ(UpdatedCells(
                  AimedPlacement::CreateCheatedBoosterForCard(Api::SingleDaubBooster, {}, card, Rules(), 7)),
              std::vector<int>{7});
    EXPECT_EQ(
        UpdatedCells(AimedPlacement::CreateCheatedBoosterForCard(Api::CoinBooster, {}, card, Rules(), 9)),
        std::vector<int>{9});
    // Cell 7 was accepted a moment ago on the same card, so the state alone accounts for the
    // refusal.
    for (Api::CardState state : {Api::bad_bingo, Api::bingo}) {
        card.set_card_state(state);
        EXPECT_FALSE(
            AimedPlacement::CreateCheatedBoosterForCard(Api::SingleDaubBooster, {}, card, Rules(), 7));
    }
}

TEST_F(Aimed, BoostersAimAtTheCollectionPrize) {
    const AimedBoosterPlacement placement;
    Api::Card card = Testing::LargeCard();
    // The golden ball is added first, so code that simply took the first prize would aim at 2
    // instead of 18.
    Testing::AddPrize(card, 2, Api::GoldenBall);
    Testing::AddPrize(card, 18, Api::EventItem, "collection-item");
    const auto effect = placement.PlaceBooster(Api::SingleDaubBooster, {}, card, Rules());
    EXPECT_EQ(UpdatedCells(effect), std::vector<int>{18});
    // A coin booster may not land on a collection cell: it goes elsewhere.
    const std::vector<int> coins = UpdatedCells(placement.PlaceBooster(Api::CoinBooster, {}, card, Rules()));
    // Stops the test before the index below if nothing was placed.
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_NE(coins[0], 18);
}

// Runs a table of cards through both the target choice and the real placement, so a right target
// that gets lost on the way to the effect is caught too.
TEST_F(Aimed, RocketsAimAtTheFirstUndaubedPrizeByKind) {
    struct Case {
        std::string name;
        std::function<void(Api::Card&)> prizes;
        int target;
    };
    const std::vector<Case> cases = {
        {"no prize", [](Api::Card&) {}, -1},
        {"coins before nothing", [](Api::Card& card) { Testing::AddPrize(card, 6, Api::CoinBooster); }, 6},
        {"an instant win before coins",
         [](Api::Card& card) {
             // The lower-ranked prize is added first here and in the next case, so the expected
             // cell cannot come from card order.
             Testing::AddPrize(card, 6, Api::CoinBooster);
             Testing::AddPrize(card, 8, Api::InstantWinBooster);
         },
         8},
        {"golden ball before instant win, event item before golden ball",
         [](Api::Card& card) {
             Testing::AddPrize(card, 8, Api::InstantWinBooster);
             Testing::AddPrize(card, 9, Api::GoldenBall);
             Testing::AddPrize(card, 10, Api::EventItem);
         },
         10},
        {"a collection first, a daubed one skipped",
         [](Api::Card& card) {
             Testing::AddPrize(card, 10, Api::EventItem);
             Testing::AddPrize(card, 1, Api::EventItem, "daubed-shell");
             Testing::AddPrize(card, 20, Api::EventItem, "shell");
             // Cell 1 holds the earlier collection prize and would win if undaubed. With it out,
             // 20 is next, ahead of the event item on 10 that was added first.
             card.set_card_daubs(1, true);
         },
         20},
    };
    const AimedBoosterPlacement placement;
    for (const Case& test : cases) {
        // A new card for each case keeps prizes and daubs from leaking into the next one.
        Api::Card card = Testing::LargeCard();
        test.prizes(card);
        EXPECT_EQ(AimedBoosterPlacement::GetLuckyRocketTarget(card), test.target) << test.name;
        const std::vector<int> cells = UpdatedCells(placement.PlaceLuckyRocket(card, Rules()));
        // Holds for the case without prizes as well: a rocket with no target still lands
        // somewhere.
        ASSERT_FALSE(cells.empty()) << test.name;
        // With -1 the landing is random, so there is no particular cell to expect.
        if (test.target != -1) {
            // Just the first cell is compared, because the wanted cell leads the list and further
            // cells, if there are some, are random.
            EXPECT_EQ(cells[0], test.target) << test.name;
        }
    }
}

}  // namespace
}  // namespace Tovak::BingoClient
