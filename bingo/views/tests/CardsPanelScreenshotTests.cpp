/*
 * Plays rounds on the cards panel and takes named pictures of it: the pairs before, during and
 * after a page turn, the lucky rocket layout in motion and at rest, and the speed-bingo grids. The
 * tests start the panel first and add the cards afterwards, because a card already in the round is
 * not bound. Between pictures the driver runs fixed stretches of simulated time, so a shot falls
 * at a chosen point of an animation.
 */
#include <gtest/gtest.h>

#include <string>

#include "bingo/views/SpeedBingoCardsLayoutView.h"
#include "bingo/views/tests/CardsViewFixture.h"
#include "bingo/views/tests/RoundScreenShot.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;

// The cards panel of a round with four cards drawn headless.
struct PanelShots : Testing::CardsViewFixture {
    Testing::RoundScreenShot shot{f};

    // A card of the round with numbers as a real card has them: each column from its own fifteen.
    std::shared_ptr<FakeCardViewModel> AddRealCard(int index, int size = 5) {
        Api::Card card;
        card.set_card_id("card-" + std::to_string(index));
        const int span = size == 5 ? 15 : 25;
        for (int cell = 0; cell < size * size; ++cell) {
            const int row = cell / size;
            const int column = cell % size;
            const bool free = size == 5 && cell == 12;
            // Seven shares no factor with 15 or 25, so the rows of a column get different numbers.
            // For card 0, cell 6 is row 1, column 1: 15 + 1 + (7 + 5) % 15 = 28, inside the second
            // column's 16 to 30.
            card.add_cells(free ? 0 : span * column + 1 + (row * 7 + index * 4 + column * 5) % span);
            card.mutable_card_features()->add_extra_daubs(false);
        }
        auto model = Testing::CardModel(card, index);
        round->Add(model);
        return model;
    }

    void Daub(FakeCardViewModel& card, std::initializer_list<int> cells) {
        for (int cell : cells) {
            // The flag is set before the event goes out, so a listener that reads it back finds
            // the cell already daubed.
            card.daubs[static_cast<std::size_t>(cell)] = true;
            card.cellUpdated.Raise(cell);
        }
    }
};

TEST(CardsPanelScreenshots, FourCardsPaging) {
    PanelShots s;
    s.round->autoDaub = true;
    s.Start();
    auto first = s.AddRealCard(0);
    auto second = s.AddRealCard(1);
    auto third = s.AddRealCard(2);
    third->features->set_egg_reward(Api::ItemId::EggsGold);
    s.AddRealCard(3);
    s.Daub(*first, {0, 6, 18, 24});
    s.Daub(*second, {2, 7, 17});
    s.round->Call(third->cells[3]);  // waits on the hidden pair: the right hint lights
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.3), 60);
    s.shot.Shoot("cards-panel-left-pair");
    EXPECT_TRUE(s.panel->_rightCardEdgeAnimation->ActiveSelf());
    EXPECT_TRUE(s.panel->_rightArrowEgg->_eggGoldObject->ActiveSelf());

    s.Swipe({860, 500}, {300, 500}, 0.15);
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.2), 60);
    s.shot.Shoot("cards-panel-paging");
    // With the 0.2 s above this makes 0.6 s, longer than the half-second page move, so the next
    // picture has the right pair in its place.
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.4), 60);
    s.panel->ShowSliding();
    s.f.driver.Step();
    s.shot.Shoot("cards-panel-right-pair");
    EXPECT_FLOAT_EQ(s.panel->CardsGroup()->LocalPosition().x, -CardsView::CardsShift * CardsPanelScale);
}

TEST(CardsPanelScreenshots, LuckyRocketLayout) {
    PanelShots s;
    s.Start();
    for (int index = 0; index < 4; ++index) {
        s.AddRealCard(index);
    }
    s.services->luckyDaub.SetValue(true);
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.8), 60);  // the third card tilted, the last still moving
    s.shot.Shoot("lucky-rocket-moving");
    s.f.driver.RunFor(TimeSpan::FromSeconds(1.0), 60);
    s.shot.Shoot("lucky-rocket-layout");
}

TEST(CardsPanelScreenshots, SpeedBingoGrid) {
    for (int count : {2, 4}) {
        PanelShots s;
        s.round->gameType = Api::game_type_speed_bingo;
        s.Start(count);
        for (int index = 0; index < count; ++index) {
            auto card = s.AddRealCard(index, 3);
            // Cell 4 is the centre of the 3 x 3 card. The other daub moves with the index, so card
            // 3 has cells 3 and 4 marked.
            s.Daub(*card, {index % 9, 4});
        }
        s.f.driver.RunFor(TimeSpan::FromSeconds(0.3), 60);
        s.shot.Shoot("speed-bingo-grid-" + std::to_string(count));
    }
}

}  // namespace
}  // namespace Tovak::BingoClient
