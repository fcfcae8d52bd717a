/*
 * Poses cards in chosen states of a round and writes a picture of each to disk. A test fills an
 * Api::Card with numbers and prizes, wraps it in a model, binds that to a card view, lets the
 * driver run so that animations get under way, and then shoots. The pictures are not compared with
 * anything: a shot fails only if it cannot be taken, and the expectations after it check single
 * values of the views.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bingo/views/CardCellPetTemplate.h"
#include "bingo/views/CardsViewTemplate.h"
#include "framework/Config.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneTemplate.h"

#include "bingo/views/tests/CardViewFixture.h"
#include "bingo/views/tests/RoundScreenShot.h"
#include "protocol/common/MultiplierConfigItem.pb.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;
using Testing::CardModel;

// The round screen drawn headless at 1080 x 1920, the cards at the cards panel's scale.
struct ScreenshotFixture : Testing::CardViewFixture {
    // The scale is set on the parent of the cards, so places given to AddCard are in the panel's
    // units and shrink or grow with it.
    ScreenshotFixture() { screen.cards->Transform().SetLocalScale({CardsPanelScale, CardsPanelScale, 1}); }

    // Uses the scene fixture f of the base class, which is constructed before the members of this
    // struct.
    Testing::RoundScreenShot shot{f};

    void Shoot(const std::string& name) { shot.Shoot(name); }
};

// Card i of the left pair at its place in the panel.
Engine::Vector2 PairPlace(int index) {
    // The centres are 2 * 2.68 = 5.36 panel units apart, even about the middle. Any index but 0
    // gives the right place.
    return {index == 0 ? -2.68f : 2.68f, 0};
}

// Shows two cards of one round in different states: the left has daubs and a called number still
// open, the right has a matched pattern and its BINGO button ready.
TEST(RoundScreenScreenshots, TwoCardsMidRound) {
    ScreenshotFixture s;
    s.round->autoDaub = true;
    CardView& left = s.AddCard(0, PairPlace(0));
    CardView& right = s.AddCard(1, PairPlace(1));

    Api::Card first = BingoClient::Testing::LargeCard("card-1");
    Api::Card second = BingoClient::Testing::LargeCard("card-2");
    // Numbers of a real card: each column from its own fifteen.
    const int leftNumbers[25] = {3,  22, 41, 50, 68, 11, 17, 33, 59, 72, 7,  28, 0,
                                 47, 64, 14, 19, 44, 53, 70, 1,  25, 36, 58, 75};
    const int rightNumbers[25] = {9,  16, 31, 49, 61, 2,  30, 38, 55, 66, 12, 21, 0,
                                  60, 74, 5,  27, 43, 51, 62, 15, 24, 35, 46, 69};
    // Cells run row by row, cell = row * 5 + column, so the first five numbers are the top row
    // with one from each column. Cell 12, the middle, holds 0.
    for (int cell = 0; cell < 25; ++cell) {
        first.set_cells(cell, leftNumbers[cell]);
        second.set_cells(cell, rightNumbers[cell]);
    }
    BingoClient::Testing::AddPrize(first, 18, Api::ItemId::Coins);
    BingoClient::Testing::AddPrize(second, 3, Api::ItemId::DoubleDaubBooster);
    auto leftModel = CardModel(first, 0);
    auto rightModel = CardModel(second, 1);
    // These agree with the daubs below: left cells 0, 1, 2, 5, 10, 11 and 13 hold 3, 22, 41, 11,
    // 7, 28 and 47, and right cells 7, 8, 11 and 13 hold 38, 55, 21 and 60. When changing a card's
    // numbers, change this list too, or the picture shows daubs on numbers that were not called.
    for (int number : {3, 22, 41, 11, 17, 7, 28, 47, 64, 38, 55, 21, 60, 44}) {
        s.round->called.insert(number);
    }
    // Left: a tapped row and column start, a cell daubed under auto-daub; right: auto-daub marks.
    for (int cell : {0, 1, 2, 5, 10, 11, 13}) {
        leftModel->daubs[static_cast<std::size_t>(cell)] = true;
    }
    // Cell 13 is daubed and hinted. Cell 14 is the open one: its number 64 is called, but it has
    // no daub and is listed as missing.
    leftModel->hintedDaubs[13] = true;
    leftModel->missingDaubs = BingoClient::Testing::Bits(25, {14});
    for (int cell : {7, 8, 11, 13}) {
        rightModel->daubs[static_cast<std::size_t>(cell)] = true;
        rightModel->hintedDaubs[static_cast<std::size_t>(cell)] = true;
    }
    // Stands in for the round's pattern matching and finds a pattern on card 1 alone. It captures
    // rightModel by reference, so it must not be called once this test has returned.
    s.round->matchPatterns = [&](int index) {
        if (index == 1) {
            rightModel->hasMatchedPatterns = true;
        }
    };
    // This prize joins the Api card after rightModel was made from it, so the card's features are
    // assigned to the model again below, before the view is bound.
    Api::CellPrize& golden = BingoClient::Testing::AddPrize(second, 23, Api::ItemId::GoldenBall);
    Api::RewardItem& tokens = *golden.add_reward_items();
    tokens.set_item_id(Api::ItemId::GoldenBallTokens);
    tokens.set_amount(3);
    *rightModel->features = second.card_features();
    rightModel->features->set_egg_reward(Api::ItemId::EggsGold);
    left.BindToCardModel(leftModel);
    right.BindToCardModel(rightModel);
    // Called once both cards are bound, so that their views are there to react.
    s.round->Call(44);
    // A collection pet on the left card's cell 19.
    auto petTemplate = BuildCardCellPetTemplate();
    CardCellView& petCell = *left.Cell(19);
    petCell.HidePetIcon();
    petCell.SetCollectionItemAppear(
        *Engine::Instantiate(petTemplate->Root(), s.f.scene).GetComponent<CardCellPetAnimation>());
    leftModel->columnUpdated.Raise(17);  // G lit on the left card (44 is called, undaubed)
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.45), 60);
    s.Shoot("two-cards-mid-round");
    EXPECT_EQ(right._bingoButtonAnimation->GetInteger("state"), 2);
}

// Turns on partners and the pull-tab party before the card is added, then checks that the tokens,
// the event item and the daub's experience all show on one card.
TEST(RoundScreenScreenshots, RoundItemsOnACardAndADaubsExperience) {
    ScreenshotFixture s;
    s.partners->hasPartnersEnded = false;
    s.pullTab->isActive = true;
    s.pullTab->tokensPerMultiplier = 1;
    CardView& card = s.AddCard(0, {0, 0});
    Api::Card numbers = BingoClient::Testing::LargeCard("card-1");
    const int cells[25] = {4,  18, 40, 52, 63, 9,  23, 37, 48, 71, 13, 29, 0,
                           56, 67, 2,  20, 42, 59, 74, 10, 26, 34, 46, 65};
    for (int cell = 0; cell < 25; ++cell) {
        numbers.set_cells(cell, cells[cell]);
    }
    BingoClient::Testing::AddPrize(numbers, 17, Api::ItemId::EventItem);
    BingoClient::Testing::AddPrize(numbers, 8, Api::ItemId::Coins);
    auto model = CardModel(numbers, 0);
    for (int cell : {0, 6, 11}) {
        model->daubs[static_cast<std::size_t>(cell)] = true;
    }
    // The numbers of the daubed cells: 0 holds 4, 6 holds 23 and 11 holds 29.
    s.round->called = {4, 23, 29};
    card.BindToCardModel(model);
    // Added after binding, for the card by its id and for cell 11, which is one of the daubed ones
    // and the cell whose reward is checked at the end.
    s.inventory->AddDaubRewardWithMultiplier("card-1", 11, 5);
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.35), 60);
    s.Shoot("card-round-items");
    EXPECT_TRUE(card._partnersTokenView->ActiveSelf());
    EXPECT_TRUE(card._pullTabTokenView->ActiveSelf());
    EXPECT_TRUE(card.EventItem()->ActiveSelf());
    EXPECT_TRUE(card.Cell(11)->_daubXpReward->Object().ActiveSelf());
}

TEST(RoundScreenScreenshots, AWonCardBesideABadBingoLock) {
    std::vector<Api::MultiplierConfigItem> table;
    for (int multiplier : {1, 2, 3, 5}) {
        table.emplace_back().set_multiplier(multiplier);
    }
    // The configuration is static and outlives this test. It is filled before the fixture is
    // built, and the table has an entry for the multiplier 3 that the won card uses.
    Framework::Config::FillMultiplierInformation(table);
    ScreenshotFixture s;
    CardView& won = s.AddCard(0, PairPlace(0));
    CardView& locked = s.AddCard(1, PairPlace(1));
    auto wonModel = CardModel(BingoClient::Testing::LargeCard("card-1"), 0);
    auto lockedModel = CardModel(BingoClient::Testing::LargeCard("card-2"), 1);
    won.BindToCardModel(wonModel);
    locked.BindToCardModel(lockedModel);
    // All fields are set before cardStateUpdated is raised, since the event carries no data and a
    // listener has to read them from the model. The locked card below keeps the same order, with
    // its timeout set first.
    wonModel->cardPlace = 4;
    wonModel->multiplier = 3;
    wonModel->cardState = Api::bingo;
    wonModel->cardStateUpdated.Raise();
    lockedModel->cardState = Api::bad_bingo;
    lockedModel->bingoTimeout = TimeSpan::FromSeconds(27);
    lockedModel->cardStateUpdated.Raise();
    s.f.driver.RunFor(TimeSpan::FromSeconds(4), 30);
    s.Shoot("won-card-and-bad-bingo-lock");
    EXPECT_EQ(won._cardMultiplierView->_multiplierText->Text(), "x 3");
    // Four seconds have run, yet the text still stands at 27: the timeout is the fixed value set
    // on the model, which nothing in this test counts down.
    EXPECT_EQ(locked._antiBadBingoTimer->Text(), "00:27");
    // Puts a table with the single multiplier 1 back for the tests that follow. The checks above
    // are EXPECTs, so a failing one does not skip this.
    Api::MultiplierConfigItem one;
    one.set_multiplier(1);
    Framework::Config::FillMultiplierInformation({one});
}

TEST(RoundScreenScreenshots, OneCardCentred) {
    ScreenshotFixture s;
    CardView& card = s.AddCard(0, {0, 0});
    auto model = CardModel(BingoClient::Testing::LargeCard("card-1"), 0);
    // Cells 0, 5, 10, 15 and 20 make up the left column of a 5 x 5 card. Four are daubed and the
    // lowest is marked as missing, one short of a full column.
    s.round->called = {1, 6, 11, 16, 20};
    for (int cell : {0, 5, 10, 15}) {
        model->daubs[static_cast<std::size_t>(cell)] = true;
    }
    model->missingDaubs = BingoClient::Testing::Bits(25, {20});
    card.BindToCardModel(model);
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.3), 60);
    s.Shoot("one-card-centred");
}

TEST(RoundScreenScreenshots, SpeedBingoCards) {
    ScreenshotFixture s;
    s.round->autoDaub = true;
    const int numbers[4][9] = {{4, 33, 61, 12, 40, 70, 9, 37, 66},
                               {2, 31, 64, 15, 44, 72, 7, 39, 68},
                               {11, 35, 62, 6, 42, 75, 14, 38, 63},
                               {1, 34, 65, 10, 41, 71, 13, 45, 67}};
    for (int index = 0; index < 4; ++index) {
        // Even indexes go left and the first two go on top, so card 3 lands at (2.4, -3.0). The
        // last argument is the side of the card, 3 cells.
        CardView& card = s.AddCard(index, {index % 2 == 0 ? -2.4f : 2.4f, index < 2 ? 2.4f : -3.0f}, 3);
        Api::Card speed;
        speed.set_card_id("speed-" + std::to_string(index));
        for (int cell = 0; cell < 9; ++cell) {
            speed.add_cells(numbers[index][cell]);
            // One entry for each cell, so the list of extra daubs is as long as the list of
            // numbers.
            speed.mutable_card_features()->add_extra_daubs(false);
        }
        auto model = CardModel(speed, index);
        // Each card has a daub on the cell of its own index, and cards 0 and 2 also have one in
        // the middle, cell 4. A 3 x 3 card has no free cell: its middle holds a number, 40 on card
        // 0.
        model->daubs[static_cast<std::size_t>(index)] = true;
        model->daubs[4] = index % 2 == 0;
        card.BindToCardModel(model);
    }
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.3), 60);
    s.Shoot("speed-bingo-cards");
}

}  // namespace
}  // namespace Tovak::BingoClient
