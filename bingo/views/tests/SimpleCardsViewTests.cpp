/*
 * Checks the small card views and the grid that lays out speed bingo cards. SimpleCards builds a
 * set of card views by hand and injects it, while SpeedGrid starts the fixture's own panel in a
 * speed bingo round and finds the layout inside it. In both, cards added to the fake round drive
 * the views, and later changes reach a view when the model's event is raised. The tests cover
 * which view a card binds to, what a view keeps after a reset, and how the grid picks its scale
 * and moves.
 */
#include <gtest/gtest.h>

#include <string>

#include "bingo/views/SimpleCardsView.h"
#include "bingo/views/SpeedBingoCardsLayoutView.h"
#include "bingo/views/tests/CardsViewFixture.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;
using Testing::CardsViewFixture;

// A set of two simple 5 x 5 cards (indexes 0 and 1) for the player or the buddy, each cell with its daub.
struct SimpleCards : CardsViewFixture {
    SimpleCardsView* set = nullptr;

    // Children and fields are all in place before the injection at the end, so the views find
    // their cells, daubs and marks when they are set up. The kind is set on the set and on each
    // card alike.
    explicit SimpleCards(bool buddy = false) {
        Engine::SceneObject& root = screen.cards->CreateChild("SimpleCards");
        set = &root.AddComponent<SimpleCardsView>();
        set->_isBuddy = buddy;
        for (int index = 0; index < 2; ++index) {
            Engine::SceneObject& cardObject = root.CreateChild("Card_" + std::to_string(index));
            auto& card = cardObject.AddComponent<SimpleCardView>();
            card._cardIndex = index;
            card._isBuddy = buddy;
            card._goodBingo = &cardObject.CreateChild("GoodBingo");
            card._goodBingo->SetActive(false);
            // Cells are appended in index order, which lets Daubed use a cell's index as its
            // position in _cardCells.
            for (int cell = 0; cell < 25; ++cell) {
                Engine::SceneObject& cellObject = cardObject.CreateChild("Cell_" + std::to_string(cell));
                auto& view = cellObject.AddComponent<SimpleCardCellView>();
                view._daubObject = &cellObject.CreateChild("Daub");
                view._daubObject->SetActive(false);
                card._cardCells.emplace_back(&view);
            }
            set->_cardViews.emplace_back(&card);
        }
        panelContext->Container().InjectSceneObject(root);
        f.driver.Step();
    }

    // The position in the set equals the card's _cardIndex, as the constructor adds the views in
    // that order.
    SimpleCardView& Card(int index) const { return *set->_cardViews[static_cast<std::size_t>(index)]; }
    bool Daubed(int card, int cell) const {
        return Card(card)._cardCells[static_cast<std::size_t>(cell)]->_daubObject->ActiveSelf();
    }
};

TEST(SimpleCardsView, ACardBindsOnlyTheViewOfItsIndexAndKind) {
    SimpleCards s;
    auto buddy = s.AddRoundCard(1, true);
    // The index matches but the kind does not, so the player's view stays unbound: its id is empty
    // and its object inactive.
    EXPECT_EQ(s.Card(1).CardId(), "");
    EXPECT_FALSE(s.Card(1).Object().ActiveSelf());
    auto own = s.AddRoundCard(1);
    EXPECT_EQ(s.Card(1).CardId(), "card-1");
    // The view with the other index is not touched by the player's card either.
    EXPECT_EQ(s.Card(0).CardId(), "");
    EXPECT_TRUE(s.Card(1).Object().ActiveSelf());
    EXPECT_FALSE(s.Card(0).Object().ActiveSelf());
}

TEST(SimpleCardsView, DaubsTappedOrPreDaubedAndTheGoodBingoMark) {
    SimpleCards s;
    auto card = s.AddRoundCard(0);
    card->daubs[3] = true;
    // Cell 3 is daubed in the card's own list and cell 8 through its features. The view has to
    // combine both sources to show the two daubs.
    card->features->set_extra_daubs(8, true);
    card->cellUpdated.Raise(3);
    card->cellUpdated.Raise(8);
    EXPECT_TRUE(s.Daubed(0, 3));
    EXPECT_TRUE(s.Daubed(0, 8));  // never tapped
    EXPECT_FALSE(s.Daubed(0, 4));
    EXPECT_FALSE(s.Card(0)._goodBingo->ActiveSelf());
    card->cardState = Api::bingo;
    // The event carries no value, so the new state must be in the model before it is raised.
    card->cardStateUpdated.Raise();
    EXPECT_TRUE(s.Card(0)._goodBingo->ActiveSelf());

    // Unbound after a reset, the card keeps its last daubs.
    s.round->Reset();
    EXPECT_EQ(s.Card(0).CardId(), "");
    EXPECT_TRUE(s.Daubed(0, 3));
    EXPECT_TRUE(s.Card(0)._goodBingo->ActiveSelf());
}

struct SpeedGrid : CardsViewFixture {
    SpeedBingoCardsLayoutView* layout = nullptr;

    SpeedGrid() {
        // The game type is set before Start and the layout is looked up after it, within the
        // panel.
        round->gameType = Api::game_type_speed_bingo;
        Start(4);
        layout = panel->Object().GetComponentInChildren<SpeedBingoCardsLayoutView>();
    }

    std::shared_ptr<FakeCardViewModel> AddSpeedCard(int index, bool buddy = false) {
        Api::Card card;
        card.set_card_id("speed-" + std::to_string(index));
        for (int cell = 0; cell < 9; ++cell) {
            // Numbers step by eight from cell to cell and are shifted by the index: card 0 holds
            // 1, 9, 17 up to 65, and card 3 holds 4, 12, 20 up to 68. Cards with different indexes
            // from 0 to 7 therefore share no number.
            card.add_cells(1 + cell * 8 + index);
            card.mutable_card_features()->add_extra_daubs(false);
        }
        auto model = Testing::CardModel(card, index);
        model->isBuddy = buddy;
        round->Add(model);
        return model;
    }
};

TEST(SpeedBingoCardsLayoutView, EveryCardCountHasItsSpacingAndScale) {
    SpeedGrid s;
    auto& grid = *s.layout->Object().GetComponent<Engine::GridLayoutGroup>();
    for (int count = 1; count <= 8; ++count) {
        SCOPED_TRACE(count);
        // Cards arrive one by one, the fifth to the eighth as the buddy's, so the count that picks
        // the settings covers both kinds. Spacing and scale are read straight after the card is
        // added, with no frame in between.
        s.AddSpeedCard(count - 1, count > 4);
        const SpeedBingoCardsLayoutView::Settings* settings = s.layout->SettingsFor(count);
        // A missing entry ends the test here, before the pointer is used.
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->CardsAmount(), count);
        EXPECT_GT(settings->Scale(), 0);
        EXPECT_FLOAT_EQ(grid.Spacing().x, settings->Spacing());
        EXPECT_FLOAT_EQ(grid.Spacing().y, 0);
        EXPECT_FLOAT_EQ(s.layout->GetTransform().LocalScale().x, settings->Scale());
        EXPECT_FLOAT_EQ(s.layout->GetTransform().LocalScale().z, settings->Scale());
    }
}

TEST(SpeedBingoCardsLayoutView, ACountWithoutAnEntryTakesTheNearestLowerOne) {
    SpeedGrid s;
    // An entry holds the card count, the spacing and the scale. Three cards lie between the
    // entries for one and four, so the lower one applies and the scale is 1.6.
    s.layout->_layoutSettings = {{1, 0, 1.6f}, {4, 0.15f, 0.78f}};
    for (int index = 0; index < 3; ++index) {
        s.AddSpeedCard(index);
    }
    EXPECT_FLOAT_EQ(s.layout->GetTransform().LocalScale().x, 1.6f);
    s.AddSpeedCard(3);
    s.AddSpeedCard(0, true);  // five: no entry
    // Five cards lie above the last entry, so the entry for four still applies.
    EXPECT_FLOAT_EQ(s.layout->GetTransform().LocalScale().x, 0.78f);
    auto unknown = s.AddSpeedCard(1, true);
    unknown->cells.clear();  // numbers not known: not counted
    s.round->cardAdded.OnNext(unknown);
    EXPECT_FLOAT_EQ(s.layout->GetTransform().LocalScale().x, 0.78f);
}

TEST(SpeedBingoCardsLayoutView, TheGridMovesForTheLuckyRocketAndBackAtOnce) {
    SpeedGrid s;
    Engine::Transform& grid = s.layout->GetTransform();
    const Engine::Vector3 home = grid.LocalPosition();
    s.services->luckyDaub.SetValue(true);
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.14), 100);
    // The move does not begin at once: 0.14 seconds after the flag is set the grid still stands at
    // home. By 0.94 seconds it has arrived.
    EXPECT_FLOAT_EQ(grid.LocalPosition().y, home.y);
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.8), 100);
    EXPECT_NEAR(grid.LocalPosition().y, -1.6f, 1e-4f);
    EXPECT_NEAR(grid.LocalPosition().x, 0, 1e-4f);
    s.services->luckyDaub.SetValue(false);
    // The way back has no animation. The position is checked in the same frame in which the flag
    // is cleared.
    EXPECT_FLOAT_EQ(grid.LocalPosition().y, home.y);
}

TEST(SpeedBingoCardsLayoutView, ASpeedRoomNeitherPagesNorCentres) {
    SpeedGrid s;
    for (int index = 0; index < 4; ++index) {
        s.AddSpeedCard(index);
    }
    s.round->autoDaub = true;
    s.f.driver.Step();  // the grid lays the cards out
    // Taken after the grid has laid the cards out, otherwise the layout itself would look like a
    // move.
    const float x = s.Card(0).GetTransform().LocalPosition().x;
    s.Swipe({800, 400}, {400, 400}, 0.2);
    // The swipe goes 400 units to the left in 0.2 seconds, yet no change of side is recorded.
    EXPECT_TRUE(s.round->sides.empty());
    // The number 4 is on the last card alone (1 + 0 * 8 + 3). Even with automatic daubing on,
    // calling it neither plays the edge animation nor shifts the first card.
    s.round->Call(4);
    EXPECT_FALSE(s.panel->_rightCardEdgeAnimation);
    EXPECT_FLOAT_EQ(s.Card(0).GetTransform().LocalPosition().x, x);
    EXPECT_TRUE(s.Card(3).Object().ActiveSelf());
}

}  // namespace
}  // namespace Tovak::BingoClient
