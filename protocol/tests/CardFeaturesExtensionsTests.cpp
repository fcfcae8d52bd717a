/*
 * Checks how the effect of a power-up is merged into a card's features and which cells, daubs and
 * prizes can be read back from them. Small helpers turn lists of cells into protobuf messages and
 * back into plain vectors, so that the tables stay readable. Append changes its first argument,
 * whereas the queries leave the features as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/CardFeaturesExtensions.h"
#include "protocol/MessageEquality.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

struct PrizeOnCell {
    int cell;
    ItemId item;
};

// An empty daub list here means that the message has no daub entries at all. That differs from
// passing Card({}), which gives 25 entries that are all false, and Append treats the two
// differently.
CardFeatures Features(const std::vector<bool>& daubs, const std::vector<PrizeOnCell>& prizes = {},
                      ItemId egg = None) {
    CardFeatures features;
    for (bool daub : daubs) {
        features.add_extra_daubs(daub);
    }
    for (const PrizeOnCell& placed : prizes) {
        CellPrize* prize = features.add_cell_prizes();
        prize->set_cell_index(placed.cell);
        prize->set_item_id(placed.item);
    }
    features.set_egg_reward(egg);
    return features;
}

// Copies the repeated field into a vector, which can be compared directly with the expected list.
std::vector<bool> Daubs(const CardFeatures& features) {
    return std::vector<bool>(features.extra_daubs().begin(), features.extra_daubs().end());
}

// Keeps the order and the repetitions of the prize list, since the tests check both.
std::vector<int> PrizeCells(const CardFeatures& features) {
    std::vector<int> cells;
    for (const CellPrize& prize : features.cell_prizes()) {
        cells.push_back(prize.cell_index());
    }
    return cells;
}

// Builds the daubs of a 5 x 5 card from the cells that are set. The indices must lie between 0 and
// 24, as the vector access has no range check.
std::vector<bool> Card(const std::vector<int>& daubed) {
    std::vector<bool> daubs(25, false);
    for (int i : daubed) {
        daubs[static_cast<std::size_t>(i)] = true;
    }
    return daubs;
}

TEST(CardFeaturesExtensionsTests, AppendOrsTheExtraDaubsOverTheCardsLengthAndAppendsThePrizes) {
    struct Case {
        std::string name;
        CardFeatures features;
        CardFeatures effect;
        std::vector<bool> daubs;
        std::vector<int> prizeCells;
    };
    // Daubs at 12 and 3 joined with 3 and 7 give 3, 7 and 12. The length of the card's own list
    // decides how far the join goes: two entries joined with {false, true, true} give {false,
    // true}, and an empty list stays empty although the prize is still added.
    const std::vector<Case> cases = {
        {"cell by cell",
         Features(Card({12, 3})),
         Features(Card({3, 7}), {{7, CoinBooster}}),
         Card({3, 7, 12}),
         {7}},
        {"after the prizes the card holds",
         Features(Card({12}), {{1, EventItem}}),
         Features(Card({}), {{4, InstantWinBooster}, {1, CoinBooster}}),
         Card({12}),
         {1, 4, 1}},
        {"features without daubs take none",
         Features({}),
         Features({true, true, true}, {{2, CoinBooster}}),
         {},
         {2}},
        {"a shorter effect leaves the cells it lacks",
         Features(Card({20})),
         Features({false, true, false}),
         Card({1, 20}),
         {}},
        {"a longer effect does not lengthen the card",
         Features({false, false}),
         Features({false, true, true}),
         {false, true},
         {}},
        {"an empty effect changes nothing",
         Features(Card({12}), {{5, EventItem}}),
         Features({}),
         Card({12}),
         {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is constant and Append writes to its first argument, so each row works on a
        // copy.
        CardFeatures features = c.features;
        CardFeaturesExtensions::Append(features, c.effect);
        EXPECT_EQ(Daubs(features), c.daubs);
        EXPECT_EQ(PrizeCells(features), c.prizeCells);
    }
}

TEST(CardFeaturesExtensionsTests, AppendKeepsTheEggCopiesThePrizesAndMayAppendTwiceOrToItself) {
    CardFeatures features = Features(Card({12}), {}, EggsSilver);
    CardFeatures effect = Features(Card({6}), {{6, CoinBooster}}, EggsGold);
    // A reward inside the prize lets the test see below that nested content is copied along with
    // the cell.
    effect.mutable_cell_prizes(0)->add_reward_items()->set_amount(100);

    CardFeaturesExtensions::Append(features, effect);
    CardFeaturesExtensions::Append(features, effect);
    EXPECT_EQ(features.egg_reward(), EggsSilver);
    EXPECT_EQ(Daubs(features), Card({6, 12})) << "the second append adds no daub";
    EXPECT_EQ(PrizeCells(features), (std::vector<int>{6, 6})) << "and the prize a second time";

    // Moving the effect's own prize to cell 9 after the merge must not show in the card, where
    // both copies stay on cell 6.
    effect.mutable_cell_prizes(0)->set_cell_index(9);
    EXPECT_TRUE(Equals(features.cell_prizes(0), features.cell_prizes(1)));
    EXPECT_EQ(features.cell_prizes(0).cell_index(), 6) << "the merged prizes are copies";
    EXPECT_EQ(features.cell_prizes(0).reward_items(0).amount(), 100);

    // Source and target are one object here, so the list grows while it is being read. Append has
    // to stop at the two prizes present at the start, which makes four; running to the current end
    // would not finish.
    CardFeaturesExtensions::Append(features, features);
    EXPECT_EQ(Daubs(features), Card({6, 12}));
    EXPECT_EQ(PrizeCells(features), (std::vector<int>{6, 6, 6, 6}));
    // Four more rounds take the 4 prizes to 8, 16, 32 and 64. A growing repeated field may move
    // its storage, so a position held across the additions could break.
    for (int round = 0; round < 4; ++round) {
        CardFeaturesExtensions::Append(features, features);
    }
    EXPECT_EQ(PrizeCells(features), std::vector<int>(64, 6)) << "each append to itself doubles the prizes";
}

TEST(CardFeaturesExtensionsTests, GetUpdatedCellsListsTheDaubedCellsThenThePrizeCells) {
    struct Case {
        std::string name;
        CardFeatures features;
        std::vector<int> cells;
    };
    // Daubed cells come in rising order, whatever order the helper was given, and the prize cells
    // follow in list order. Cell 7 appears twice because it has both a daub and a prize. Cell 40
    // lies beyond a 5 x 5 card and is passed on without a range check.
    const std::vector<Case> cases = {
        {"daubs at 3 and 7 and a prize on 7", Features(Card({7, 3}), {{7, CoinBooster}}), {3, 7, 7}},
        {"prizes in list order, repeated",
         Features({}, {{9, EventItem}, {2, CoinBooster}, {9, GoldenBall}}),
         {9, 2, 9}},
        {"an effect that touched no cell", Features(Card({})), {}},
        {"prize cells as the server sent them", Features({false, true}, {{40, CoinBooster}}), {1, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CardFeatures before = c.features;
        EXPECT_EQ(CardFeaturesExtensions::GetUpdatedCells(c.features), c.cells);
        EXPECT_TRUE(Equals(c.features, before));
    }
}

TEST(CardFeaturesExtensionsTests, TheRocketsCellIsItsFirstDaubAndItsPowerupACoinOrInstantWinPrizeThere) {
    // The lowest daubed index counts, so 20 and 4 give 4. A card without a daub and features
    // without a daub list both give -1.
    EXPECT_EQ(CardFeaturesExtensions::GetFirstExtraDaub(Features(Card({17}))), 17);
    EXPECT_EQ(CardFeaturesExtensions::GetFirstExtraDaub(Features(Card({20, 4}))), 4);
    EXPECT_EQ(CardFeaturesExtensions::GetFirstExtraDaub(Features(Card({}))), -1);
    EXPECT_EQ(CardFeaturesExtensions::GetFirstExtraDaub(Features({})), -1);

    struct Case {
        std::string name;
        std::vector<PrizeOnCell> prizes;
        ItemId powerup;
    };
    // The prizes are searched in list order for the first one that is on the cell and is a coin
    // booster or an instant win. In the third row the event item is passed over and the instant
    // win stands before the coin booster. Without a match the answer is None.
    const std::vector<Case> cases = {
        {"a coin booster on the cell", {{8, CoinBooster}}, CoinBooster},
        {"an instant win on the cell", {{8, InstantWinBooster}}, InstantWinBooster},
        {"the first of both, after other prizes",
         {{8, EventItem}, {8, InstantWinBooster}, {8, CoinBooster}},
         InstantWinBooster},
        {"a prize of another kind", {{8, GoldenBall}}, None},
        {"a coin booster on another cell", {{7, CoinBooster}}, None},
        {"no prize", {}, None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CardFeaturesExtensions::GetCellPowerup(Features(Card({8}), c.prizes), 8), c.powerup);
    }
}

}  // namespace
}  // namespace Tovak::Api
