/*
 * Checks two defaults for a bingo card: an empty daub record is filled with one false entry per
 * cell, and a card without its own multiplier takes the one the caller passes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/CardExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

TEST(CardExtensionsTests, AnEmptyDaubRecordGetsOneFalseEntryPerCell) {
    struct Case {
        std::string name;
        int cells;
        std::vector<bool> daubs;
        std::vector<bool> result;
    };
    const std::vector<Case> cases = {
        {"a 5 x 5 card", 25, {}, std::vector<bool>(25, false)},
        {"a 3 x 3 card", 9, {}, std::vector<bool>(9, false)},
        {"a record with entries stays", 9, {false, true}, {false, true}},
        {"a card without numbers", 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Card card;
        for (int i = 0; i < c.cells; ++i) {
            card.add_cells(i + 1);
        }
        // Two entries on a card of nine cells must remain two: a record that holds anything is
        // left as it is and not padded to the card's length.
        for (bool daub : c.daubs) {
            card.add_card_daubs(daub);
        }
        CardExtensions::FillEmptyCardDaubs(card);
        EXPECT_EQ(std::vector<bool>(card.card_daubs().begin(), card.card_daubs().end()), c.result);
    }
}

TEST(CardExtensionsTests, ACardWithoutAMultiplierPlaysWithTheCurrentOne) {
    Card card;
    // An unset multiplier reads as 0 from the message, and the result is then the second argument.
    EXPECT_EQ(CardExtensions::GetMultiplier(card, 5), 5);
    card.set_multiplier(3);
    EXPECT_EQ(CardExtensions::GetMultiplier(card, 5), 3);
}

}  // namespace
}  // namespace Tovak::Api
