/*
 * Checks where boosters and rockets may land on a card and what they put there. The tests share
 * one nearly full card with four open cells, each open for a different reason, so the set of cells
 * reached over many random draws shows which rules applied. Bingo75Utils holds the geometry and
 * the random generator as shared state, so the geometry is set before each test and a generator is
 * seeded where a draw has to repeat. Placement only returns an effect; MergeEffectOnce is the
 * separate step that writes one into a card's features.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bingo/Bingo75Utils.h"
#include "bingo/RandomBoosterPlacement.h"
#include "bingo/testing/CardBuilders.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/core/Random.h"
#include "protocol/CardFeaturesExtensions.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {
namespace {

// A 5 x 5 card on which every cell is daubed but these: 1 (plain), 2 (its number is called), 3 (a
// collection prize), 4 (a coin prize). The centre is the extra-daubed free cell.
Api::Card FewFreeCells(Api::CardState state = Api::playable) {
    Api::Card card = Testing::LargeCard();
    card.set_card_state(state);
    for (int cell = 5; cell < 25; ++cell) {
        // The centre gets no ordinary daub, yet it must still count as taken, because no expected
        // set below contains cell 12.
        card.set_card_daubs(cell, cell != 12);
    }
    card.set_card_daubs(0, true);
    Testing::AddPrize(card, 3, Api::EventItem, "collection-item");
    Testing::AddPrize(card, 4, Api::CoinBooster);
    return card;
}

// Ball 3 is the number of cell 2.
const BallCallsMap Called = {3, 60};

// Two coin values are given so that a test can tell a random choice between them from a fixed one.
Api::RoundRules Rules(bool onCalledNumbers) {
    Api::RoundRules rules;
    rules.set_daub_powerups_land_on_called_numbers(onCalledNumbers);
    rules.add_coin_booster_values(100);
    rules.add_coin_booster_values(250);
    return rules;
}

// Turns the per-cell flags into cell indices, so results compare as sets: a true flag at position
// 5 becomes the member 5.
std::set<int> ExtraDaubs(const Api::CardFeatures& effect) {
    std::set<int> cells;
    for (int i = 0; i < effect.extra_daubs_size(); ++i) {
        if (effect.extra_daubs(i)) {
            cells.insert(i);
        }
    }
    return cells;
}

// Two prizes on one cell collapse into one entry, so the size of the result counts distinct cells,
// not prizes.
std::set<int> PrizeCells(const Api::CardFeatures& effect) {
    std::set<int> cells;
    for (const Api::CellPrize& prize : effect.cell_prizes()) {
        cells.insert(prize.cell_index());
    }
    return cells;
}

// The geometry outlives a test, so a 3 x 3 layout left by another test would not fit the 25-cell
// cards used here; SetUp restores 5 x 5 each time.
class BoosterPlacement : public ::testing::Test {
protected:
    void SetUp() override { Bingo75Utils::SetupDefaultBingo(); }
};

TEST_F(BoosterPlacement, FreeCellsByItemStateAndCalledNumbers) {
    struct Case {
        Api::ItemId item;
        bool onCalledNumbers;
        // Cells that may be chosen. Over all the seeds each of them must also turn up at least
        // once.
        std::set<int> allowed;
        // Cells one booster takes. It is capped by the free ones: a triple daub with only cells 1
        // and 3 open takes 2.
        int cells;
    };
    const std::vector<Case> cases = {
        {Api::CoinBooster, false, {1}, 1},
        {Api::CoinBooster, true, {1, 2}, 1},
        {Api::InstantWinBooster, false, {1}, 1},
        {Api::InstantWinBooster, true, {1, 2}, 1},
        {Api::SingleDaubBooster, false, {1, 3}, 1},
        {Api::SingleDaubBooster, true, {1, 2, 3}, 1},
        {Api::DoubleDaubBooster, false, {1, 3}, 2},
        {Api::DoubleDaubBooster, true, {1, 2, 3}, 2},
        // Two free cells for a triple daub: both are daubed.
        {Api::TripleDaubBooster, false, {1, 3}, 2},
        {Api::TripleDaubBooster, true, {1, 2, 3}, 3},
        // A rocket may take a called number and a prize cell whatever the rules say.
        {Api::LuckyRocketBooster, false, {1, 2, 3, 4}, 1},
        {Api::LuckyRocketBooster, true, {1, 2, 3, 4}, 1},
        {Api::AutoDaubBooster, true, {}, 0},
    };
    for (const Case& test : cases) {
        for (Api::CardState state : {Api::playable, Api::bad_bingo, Api::bingo}) {
            SCOPED_TRACE(testing::Message() << "item " << test.item << ", on called " << test.onCalledNumbers
                                            << ", state " << state);
            // Collects the cells chosen under any seed. One draw can only show that a choice is
            // permitted; the union shows that no permitted cell is left out.
            std::set<int> reached;
            for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                // A fresh generator for each seed makes a failing draw repeatable, independent of
                // the cases that ran before it.
                Bingo75Utils::SetRandom(Core::Random(seed));
                const auto effect = Bingo75Utils::CreateBoosterForCard(test.item, Called, FewFreeCells(state),
                                                                       Rules(test.onCalledNumbers));
                // A card already in the bingo state gets no effect at all, which differs from an
                // effect that places nothing. A bad_bingo card is treated like a playable one.
                if (state == Api::bingo) {
                    ASSERT_FALSE(effect.has_value());
                    continue;
                }
                ASSERT_TRUE(effect.has_value());
                // The flags cover the whole card even when the booster places prizes or, as with
                // AutoDaubBooster, nothing.
                ASSERT_EQ(effect->extra_daubs_size(), 25);
                // Coin and instant win boosters show their choice as cell prizes; the other items
                // show it as extra daubs.
                const bool prizes = test.item == Api::CoinBooster || test.item == Api::InstantWinBooster;
                const std::set<int> chosen = prizes ? PrizeCells(*effect) : ExtraDaubs(*effect);
                EXPECT_EQ(static_cast<int>(chosen.size()), test.cells);
                // std::includes needs both ranges sorted, which std::set guarantees.
                EXPECT_TRUE(
                    std::includes(test.allowed.begin(), test.allowed.end(), chosen.begin(), chosen.end()));
                // The kind of result not used by this item must stay empty, so a coin booster may
                // not daub and a daub booster may not add prizes.
                EXPECT_TRUE(prizes ? ExtraDaubs(*effect).empty() : effect->cell_prizes().empty());
                reached.insert(chosen.begin(), chosen.end());
            }
            if (state != Api::bingo) {
                EXPECT_EQ(reached, test.allowed);
            }
        }
    }
}

TEST_F(BoosterPlacement, PrizesOfCoinAndInstantWinBoosters) {
    Bingo75Utils::SetRandom(Core::Random(8));
    std::set<int> amounts;
    // Cell 1 is the only cell open to a coin booster here, so the draws differ only in the amount,
    // and 40 of them are enough to meet both values.
    for (int i = 0; i < 40; ++i) {
        const auto coins =
            Bingo75Utils::CreateBoosterForCard(Api::CoinBooster, Called, FewFreeCells(), Rules(false));
        ASSERT_EQ(coins->cell_prizes_size(), 1);
        const Api::CellPrize& prize = coins->cell_prizes(0);
        EXPECT_EQ(prize.item_id(), Api::CoinBooster);
        EXPECT_FALSE(prize.instant_win());
        ASSERT_EQ(prize.reward_items_size(), 1);
        EXPECT_EQ(prize.reward_items(0).item_id(), Api::Coins);
        amounts.insert(prize.reward_items(0).amount());
    }
    EXPECT_EQ(amounts, (std::set<int>{100, 250}));

    const auto instant =
        Bingo75Utils::CreateBoosterForCard(Api::InstantWinBooster, Called, FewFreeCells(), Rules(false));
    ASSERT_EQ(instant->cell_prizes_size(), 1);
    EXPECT_EQ(instant->cell_prizes(0).item_id(), Api::InstantWinBooster);
    EXPECT_TRUE(instant->cell_prizes(0).instant_win());
    // An instant win is marked by its flag alone and carries no reward items, unlike the coin
    // prize above.
    EXPECT_EQ(instant->cell_prizes(0).reward_items_size(), 0);
}

TEST_F(BoosterPlacement, ACoinBoosterWithoutCoinValuesPlacesNothing) {
    Framework::LogCapture console;
    const auto effect =
        Bingo75Utils::CreateBoosterForCard(Api::CoinBooster, Called, FewFreeCells(), Api::RoundRules());
    // Missing coin values yield an empty effect plus a warning, not the missing effect that a card
    // in the bingo state gives.
    ASSERT_TRUE(effect.has_value());
    EXPECT_EQ(effect->cell_prizes_size(), 0);
    EXPECT_TRUE(ExtraDaubs(*effect).empty());
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Warning, "no coin booster values"));
}

TEST_F(BoosterPlacement, NoFreeCellPlacesNothing) {
    Api::Card card = FewFreeCells();
    for (int cell = 0; cell < 25; ++cell) {
        card.set_card_daubs(cell, true);
    }
    // Called numbers are allowed here so that the result is empty because of the daubs, not
    // because of that rule.
    const auto effect = Bingo75Utils::CreateBoosterForCard(Api::TripleDaubBooster, Called, card, Rules(true));
    ASSERT_TRUE(effect.has_value());
    EXPECT_TRUE(Api::CardFeaturesExtensions::GetUpdatedCells(*effect).empty());
}

TEST_F(BoosterPlacement, RandomPicksAreDistinctAndRepeatWithTheSeed) {
    const std::vector<int> cells = {2, 3, 5, 7, 11, 13, 17, 19};
    Bingo75Utils::SetRandom(Core::Random(21));
    const std::vector<int> first = Bingo75Utils::PickRandomCells(cells, 5);
    // Reseeding puts the shared generator back to the same start; without it the second pick would
    // continue the sequence of the first.
    Bingo75Utils::SetRandom(Core::Random(21));
    EXPECT_EQ(Bingo75Utils::PickRandomCells(cells, 5), first);
    ASSERT_EQ(first.size(), 5u);
    // A set drops duplicates, so a size of 5 proves that no cell was picked twice.
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 5u);
    for (int cell : first) {
        EXPECT_NE(std::find(cells.begin(), cells.end(), cell), cells.end());
    }
    // Asking for more cells than there are returns each once: 20 wanted from 8 gives 8.
    EXPECT_EQ(Bingo75Utils::PickRandomCells(cells, 20).size(), cells.size());
    EXPECT_TRUE(Bingo75Utils::PickRandomCells(cells, 0).empty());
    EXPECT_TRUE(Bingo75Utils::PickRandomCells({}, 3).empty());
    // Picks from a later start keep the positions before it.
    const std::vector<int> later = Bingo75Utils::PickRandomCells(cells, 3, 1);
    // The kept positions count towards the total: with start 1 and count 3, cell 2 stays first and
    // two more are drawn.
    ASSERT_EQ(later.size(), 3u);
    EXPECT_EQ(later[0], 2);
    // A count of 0 wins over the start, so not even the kept position is returned.
    EXPECT_TRUE(Bingo75Utils::PickRandomCells(cells, 0, 1).empty());
}

TEST_F(BoosterPlacement, CellsCountForBooster) {
    const std::vector<std::pair<Api::ItemId, int>> cases = {
        {Api::SingleDaubBooster, 1}, {Api::DoubleDaubBooster, 2}, {Api::TripleDaubBooster, 3},
        {Api::CoinBooster, 1},       {Api::InstantWinBooster, 1}, {Api::LuckyRocketBooster, 1},
    };
    for (const auto& [item, count] : cases) {
        EXPECT_EQ(Bingo75Utils::GetCellsCountForBooster(item), count) << item;
    }
}

// Merging must be repeatable, so that applying one effect a second time leaves the card as it was.
// A prize is a duplicate only if cell, item and collection item all agree.
TEST_F(BoosterPlacement, AnEffectMergedTwiceLeavesEachPrizeOnce) {
    Api::Card card = Testing::LargeCard();
    Testing::AddPrize(card, 7, Api::GoldenBall);
    Api::CardFeatures effect;
    for (int cell = 0; cell < 25; ++cell) {
        effect.add_extra_daubs(cell == 5);
    }
    Api::CellPrize& coins = *effect.add_cell_prizes();
    coins.set_cell_index(9);
    coins.set_item_id(Api::CoinBooster);
    // The same cell with another item, and the card's own prize again.
    Api::CellPrize& instant = *effect.add_cell_prizes();
    instant.set_cell_index(9);
    instant.set_item_id(Api::InstantWinBooster);
    *effect.add_cell_prizes() = card.card_features().cell_prizes(0);

    Api::CardFeatures& features = *card.mutable_card_features();
    Bingo75Utils::MergeEffectOnce(features, effect);
    Bingo75Utils::MergeEffectOnce(features, effect);

    // Flags are combined with OR: cell 12 comes from the card and stays set although the effect
    // holds false there.
    EXPECT_EQ(ExtraDaubs(features), (std::set<int>{5, 12}));
    // The effect brings three prizes, but its golden ball on cell 7 is already on the card, so 1 +
    // 2 = 3 remain and the card's own stays first.
    ASSERT_EQ(features.cell_prizes_size(), 3);
    EXPECT_EQ(features.cell_prizes(0).item_id(), Api::GoldenBall);
    EXPECT_EQ(features.cell_prizes(1).item_id(), Api::CoinBooster);
    EXPECT_EQ(features.cell_prizes(2).item_id(), Api::InstantWinBooster);

    // A collection prize differs by its collection item.
    Api::CardFeatures collection;
    Api::CellPrize& item = *collection.add_cell_prizes();
    item.set_cell_index(9);
    item.set_item_id(Api::CoinBooster);
    item.set_collection_item_id("shell");
    Bingo75Utils::MergeEffectOnce(features, collection);
    // Cell 9 already has a coin booster, but without a collection item, so the "shell" prize
    // counts as new.
    EXPECT_EQ(features.cell_prizes_size(), 4);
    // Merging the features into themselves changes nothing.
    Bingo75Utils::MergeEffectOnce(features, features);
    // Source and target are the same object here, so a merge that kept reading what it appended
    // would grow the list.
    EXPECT_EQ(features.cell_prizes_size(), 4);
}

TEST_F(BoosterPlacement, RandomStrategyPlacesBoostersAndRockets) {
    const RandomBoosterPlacement placement;
    Bingo75Utils::SetRandom(Core::Random(4));
    const auto booster =
        placement.PlaceBooster(Api::DoubleDaubBooster, Called, FewFreeCells(Api::bad_bingo), Rules(false));
    ASSERT_TRUE(booster.has_value());
    // Exactly two cells are open to a double daub under these rules, so the result is certain
    // whatever the seed.
    EXPECT_EQ(ExtraDaubs(*booster), (std::set<int>{1, 3}));
    std::set<int> rockets;
    for (int i = 0; i < 40; ++i) {
        const auto rocket = placement.PlaceLuckyRocket(FewFreeCells(), Rules(false));
        ASSERT_TRUE(rocket.has_value());
        const std::set<int> cells = ExtraDaubs(*rocket);
        rockets.insert(cells.begin(), cells.end());
    }
    // Cells 2 and 4 show that a rocket ignores both the called number and the coin prize, even
    // with the rule switched off.
    EXPECT_EQ(rockets, (std::set<int>{1, 2, 3, 4}));
    EXPECT_FALSE(placement.PlaceLuckyRocket(FewFreeCells(Api::bingo), Rules(false)).has_value());
}

}  // namespace
}  // namespace Tovak::BingoClient
