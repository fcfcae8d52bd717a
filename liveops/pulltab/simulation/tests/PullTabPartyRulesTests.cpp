// The simulated pull-tab party's rules: prices, the rows drawn at purchase, and the checks.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "liveops/contracts/PullTabRules.h"
#include "liveops/pulltab/simulation/PullTabPartyRules.h"
#include "platform/core/Random.h"
#include "protocol/common/PullTabCard.pb.h"
#include "protocol/common/PullTabMilestone.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Mock {
namespace {

namespace Rules = PullTabPartyRules;

// A value IsKnownRarity rejects. The enumeration has int as its fixed underlying type, so the cast
// is well defined.
const auto Unknown = static_cast<Api::PullTabCardRarity>(7);

TEST(PullTabPartyRules, DrawnRowsEitherRepeatOneSymbolOrHoldThreeDifferentOnesFromThePool) {
    // The fixed seed makes the sampled win share below repeatable from run to run.
    Core::Random random(42);
    for (const auto rarity :
         {Api::PullTabCardRarityCommon, Api::PullTabCardRarityRare, Api::PullTabCardRarityGold}) {
        // Pairs of item and amount stand in for the messages because they have an ordering a set
        // can use.
        std::set<std::pair<int, long long>> pool;
        for (const Api::RewardItem& item : Rules::Pool(rarity)) {
            pool.insert({item.item_id(), item.amount()});
        }
        int wins = 0;
        int rows = 0;
        for (int card = 0; card < 200; ++card) {
            const std::optional<Api::PullTabCard> drawn = Rules::DrawCard(rarity, random);
            // Stops the test before the empty optional would be dereferenced.
            ASSERT_TRUE(drawn.has_value());
            ASSERT_EQ(drawn->rows_size(), Application::PullTabRules::TotalRows(rarity));
            // DrawCard leaves the id to its caller.
            EXPECT_TRUE(drawn->card_id().empty());
            for (int index = 0; index < drawn->rows_size(); ++index) {
                const Api::PullTabRow& row = drawn->rows(index);
                EXPECT_EQ(row.row_index(), index + 1);
                EXPECT_FALSE(row.is_open());
                ASSERT_EQ(row.symbols_size(), 3);
                std::set<std::pair<int, long long>> distinct;
                for (const Api::RewardItem& symbol : row.symbols()) {
                    distinct.insert({symbol.item_id(), symbol.amount()});
                    EXPECT_TRUE(pool.contains({symbol.item_id(), symbol.amount()}));
                }
                // The shared win rule judges the row, so the test also shows that the simulation's
                // draw and that rule agree.
                const bool wins_ = Application::PullTabRules::IsWinningCombination(
                    {row.symbols().begin(), row.symbols().end()});
                // A row with exactly two equal symbols gives a size of 2 and fails either way,
                // which catches a losing draw that repeats an entry.
                EXPECT_EQ(distinct.size(), wins_ ? 1u : 3u);
                wins += wins_ ? 1 : 0;
                ++rows;
            }
        }
        // The rarity's chance, within a wide margin of the draw.
        EXPECT_NEAR(static_cast<double>(wins) / rows, Rules::WinChance(rarity), 0.06) << rarity;
    }
}

TEST(PullTabPartyRules, AnUnknownRarityIsRefusedRatherThanDrawnWithoutEnd) {
    Core::Random random(1);
    EXPECT_FALSE(Rules::DrawCard(Unknown, random).has_value());
    EXPECT_EQ(Rules::Price(Unknown), 0);
    EXPECT_TRUE(Rules::CheckPurchase(Unknown, 1, 1000).has_value());
}

// The balance may equal the price: 100 Common cards cost exactly 1000 and pass, while 101 cost
// 1010 and do not. The negative quantity comes with an ample balance, so only its sign can refuse
// it.
TEST(PullTabPartyRules, APurchaseNeedsTheWholePrice) {
    struct Case {
        Api::PullTabCardRarity rarity;
        int quantity;
        int balance;
        std::optional<std::string> refusal;
    };
    for (const Case& c : {Case{Api::PullTabCardRarityCommon, 101, 1000, "Insufficient tokens"},
                          Case{Api::PullTabCardRarityCommon, 100, 1000, std::nullopt},
                          Case{Api::PullTabCardRarityGold, 2, 100, std::nullopt},
                          Case{Api::PullTabCardRarityRare, 1, 24, "Insufficient tokens"},
                          Case{Api::PullTabCardRarityRare, 0, 0, std::nullopt},
                          Case{Api::PullTabCardRarityRare, -1, 1000, "Invalid quantity -1"}}) {
        EXPECT_EQ(Rules::CheckPurchase(c.rarity, c.quantity, c.balance), c.refusal)
            << c.quantity << " " << c.balance;
    }
}

TEST(PullTabPartyRules, ARevealNeedsAHeldCardAndAClosedRowOfItsRarity) {
    Core::Random random(3);
    // Dereferencing directly relies on Common being a known rarity, for which a card is always
    // drawn.
    Api::PullTabCard card = *Rules::DrawCard(Api::PullTabCardRarityCommon, random);
    // The accessor counts from 0, so this opens the row whose index is 2.
    card.mutable_rows(1)->set_is_open(true);
    // The copy loses its row 3, an index still within Common's range, so the refusal is "not
    // found" and not "Invalid row index".
    Api::PullTabCard missingRow = card;
    missingRow.mutable_rows()->RemoveLast();
    struct Case {
        const Api::PullTabCard* card;
        int row;
        std::optional<std::string> refusal;
    };
    for (const Case& c : {Case{nullptr, 1, "Card c-1 not found"}, Case{&card, 0, "Invalid row index 0"},
                          Case{&card, 4, "Invalid row index 4"}, Case{&card, 2, "Row 2 already revealed"},
                          Case{&missingRow, 3, "Row 3 not found"}, Case{&card, 3, std::nullopt}}) {
        EXPECT_EQ(Rules::CheckReveal(c.card, "c-1", c.row), c.refusal) << c.row;
    }
}

TEST(PullTabPartyRules, MilestonesPricesAndTokensFollowTheTables) {
    EXPECT_EQ(Rules::Price(Api::PullTabCardRarityCommon), 10);
    EXPECT_EQ(Rules::Price(Api::PullTabCardRarityRare), 25);
    EXPECT_EQ(Rules::Price(Api::PullTabCardRarityGold), 50);
    // 9 and 10 lie on either side of the first threshold, which shows that reaching it exactly is
    // enough.
    EXPECT_EQ(Rules::Reached(9).size(), 0u);
    ASSERT_EQ(Rules::Reached(10).size(), 1u);
    EXPECT_EQ(Rules::Reached(10).front().milestone_index(), 0);
    EXPECT_EQ(Rules::Reached(100).size(), 5u);
    EXPECT_EQ(Rules::Milestones().back().payout_size(), 4);
    for (const auto& [multiplier, tokens] :
         {std::pair{-1, 0}, std::pair{0, 0}, std::pair{1, 25}, std::pair{3, 75}}) {
        EXPECT_EQ(Rules::TokensForMultiplier(multiplier), tokens) << multiplier;
    }
    Core::Random random(9);
    const std::string id = Rules::CardId(random);
    EXPECT_EQ(id.size(), 36u);
    // The second call advances the same random source, so a generator that ignored it would repeat
    // the id and fail here.
    EXPECT_NE(id, Rules::CardId(random));
}

}  // namespace
}  // namespace Tovak::Mock
