/*
 * Checks how a CardView turns its model's state and the round's events into what the player sees,
 * and what it sends back on a tap. Most tests start from BoundCard, a started card with a model;
 * those that need a buddy's card, another index or a different start order use the plain fixture.
 * The view reads the model when an event is raised, so a test first changes the model or a fake,
 * then raises the event, then looks at the view. Timed effects are reached by running the driver
 * forward.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bingo/views/RoundScreenSprites.h"
#include "bingo/views/tests/CardViewFixture.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;
using Testing::CardModel;

// The base fixture is complete before these members are built, so AddCard can already use the
// screen and the container. The card has had its first step on the placeholder by the time the
// constructor binds the model.
struct BoundCard : Testing::CardViewFixture {
    CardView& card = AddCard(0, {-2.68f, 0});
    std::shared_ptr<FakeCardViewModel> model = CardModel(BingoClient::Testing::LargeCard());

    BoundCard() { card.BindToCardModel(model); }

    CardCellView& Cell(int index) { return *card.Cell(index); }
    bool Shown(const Engine::Ref<Engine::SceneObject>& object) { return object->ActiveSelf(); }
    // Takes a reference to a component and asks the object that carries it. For a reference to a
    // SceneObject the plain overload above is the better match, so that type never gets here.
    template <class T>
    bool Shown(const Engine::Ref<T>& component) {
        return component->Object().ActiveSelf();
    }
    // Changes the daub from the model's side, without a tap, so the round's list of requested
    // daubs is not involved. The flag is written before the event because the view reads it while
    // handling the event.
    void Daub(int cell, bool daubed = true) {
        model->daubs[static_cast<std::size_t>(cell)] = daubed;
        model->cellUpdated.Raise(cell);
    }
    // State and lock time are both written before the single event, so the view never draws a new
    // state with the old time. Zero seconds means that no lock is running.
    void SetState(Api::CardState state, double lockSeconds = 0) {
        model->cardState = state;
        model->bingoTimeout = TimeSpan::FromSeconds(lockSeconds);
        model->cardStateUpdated.Raise();
    }
};

TEST(CardView, BeforeAnyModelItShowsTheClientMadeCard) {
    Testing::CardViewFixture f;
    // Set before AddCard, because the card takes the placeholder's numbers as it starts.
    f.round->placeholder.set_cells(0, 7);
    CardView& card = f.AddCard(0, {0, 0});
    EXPECT_EQ(card.Cell(0)->_cellValueTexts[0]->Text(), "7");
    EXPECT_EQ(card.Cell(24)->CellNumber(), 24);
    // Cell 12 is the centre of the five by five card: row 2, column 2, and 2 * 5 + 2 = 12. It is
    // daubed from the start and carries the star, while its neighbour 11 has no item.
    EXPECT_EQ(card.Cell(12)->CurrentItem(), Api::ItemId::SingleDaubBooster);
    EXPECT_EQ(card.Cell(11)->CurrentItem(), Api::ItemId::None);
}

TEST(CardView, ATapAsksTheRoundToDaubAndTheCellFollowsTheModel) {
    BoundCard c;
    // In these tests a cell's number is its index plus one, so calling 3 makes cell 2 the called
    // cell.
    c.round->called.insert(3);
    c.Tap(c.card, 2);
    // The pair is the card's index and the cell's index, not the number printed on the cell.
    EXPECT_EQ(c.round->daubs, (std::vector<std::pair<int, int>>{{0, 2}}));
    c.Daub(2);
    EXPECT_TRUE(c.Cell(2).IsDaubed());
    EXPECT_TRUE(c.Cell(2)._daubObject->ActiveSelf());
    // The round undoes a daub on a number not called.
    c.Daub(5);
    // Cell 5 holds 6, which was not called. Clearing the flag and raising the event again must
    // remove the mark as well as the state.
    c.Daub(5, false);
    EXPECT_FALSE(c.Cell(5).IsDaubed());
    EXPECT_FALSE(c.Cell(5)._daubObject->ActiveSelf());
}

TEST(CardView, ABuddysCardSendsNothingOnATap) {
    Testing::CardViewFixture f;
    CardView& buddy = f.AddCard(0, {0, 0}, 5, true);
    // The buddy card is bound to a model like any other, so the empty list below comes from its
    // buddy flag and not from a lack of data.
    buddy.BindToCardModel(CardModel(BingoClient::Testing::LargeCard()));
    f.Tap(buddy, 3);
    EXPECT_TRUE(f.round->daubs.empty());
}

TEST(CardView, UnderAutoDaubCalledCellsPulseAndTheButtonLightsAFrameAfterAMatch) {
    for (bool autoDaub : {true, false}) {
        BoundCard c;
        c.round->autoDaub = autoDaub;
        c.round->called = {1, 2, 3, 4};
        // Plays the part of the round's pattern check: the flag turns true once cells 0 to 4 are
        // all daubed. After the loop below four of them are set and the flag is still false; the
        // daub of cell 4 completes the five.
        c.round->matchPatterns = [&c](int) {
            c.model->hasMatchedPatterns = c.model->daubs[0] && c.model->daubs[1] && c.model->daubs[2] &&
                                          c.model->daubs[3] && c.model->daubs[4];
        };
        // Auto daub and the called numbers were changed after the card was bound, so a redraw is
        // needed before the pulses show.
        c.model->cardStateUpdated.Raise();
        EXPECT_EQ(c.Cell(1).IsHighlighted(), autoDaub);
        EXPECT_FALSE(c.Cell(5).IsHighlighted());  // 6 was not called

        for (int cell : {0, 1, 2, 3}) {
            c.model->hintedDaubs[static_cast<std::size_t>(cell)] = autoDaub;
            c.Daub(cell);
        }
        c.round->called.insert(5);
        c.Daub(4);
        EXPECT_TRUE(c.model->hasMatchedPatterns);
        // The match is already known here, but the button must not light within the same call.
        // State 2 is expected only after the next step, and only under auto daub; without it the
        // match alone leaves the button unlit.
        EXPECT_NE(c.card._bingoButtonAnimation->GetInteger("state"), 2);
        c.f.driver.Step();
        EXPECT_EQ(c.card._bingoButtonAnimation->GetInteger("state") == 2, autoDaub) << autoDaub;
        EXPECT_EQ(c.Cell(1)._autoDaubObject->ActiveSelf(), autoDaub);
    }
}

TEST(CardView, ATapOnTheButtonCallsBingo) {
    BoundCard c;
    c.card.HighlightBingoButton(true);
    c.card._bingoButton->Press();
    // The first value of the pair is the card's index. A single press must give exactly one call.
    EXPECT_EQ(c.round->bingoCalls, (std::vector<std::pair<int, bool>>{{0, false}}));
    EXPECT_EQ(c.card._bingoButtonAnimation->GetInteger("state"), 1);
    EXPECT_EQ(c.audio->calls.size(), 1u);
    // Once the card waits for the answer, the button can't be pressed a second time.
    c.model->enteredWaitingState.Raise();
    EXPECT_FALSE(c.card._bingoButton->interactable());
}

TEST(CardView, WithNoBingoLeftTheButtonTurnsOffAndATapOnlyShowsOops) {
    BoundCard c;
    // The count stays at zero for the rest of the test. The next ball makes the button tappable
    // again, yet the press still leads to the pop-up and not to the round.
    c.round->bingoLeft.SetValue(0);
    EXPECT_FALSE(c.card._bingoButton->interactable());
    c.round->Call(12);  // the next ball makes it tappable again
    EXPECT_TRUE(c.card._bingoButton->interactable());
    c.card._bingoButton->Press();
    EXPECT_TRUE(c.round->bingoCalls.empty());
    // Stops the test here if no pop-up was shown, because the lines below read the first entry.
    ASSERT_EQ(c.popUps->shown.size(), 1u);
    EXPECT_NE(c.popUps->shown[0].find("Oops..."), std::string::npos);
    EXPECT_NE(
        c.popUps->shown[0].find("Another player has just won last bingo faster than you. Try again in the "
                                "next game!"),
        std::string::npos);
}

TEST(CardView, ACardThatIsNotPlayableShowsPlainCellsAndTheStar) {
    for (Api::CardState state : {Api::bingo, Api::bad_bingo}) {
        BoundCard c;
        c.round->autoDaub = true;
        c.round->called.insert(2);
        // Cell 0 is daubed, and cell 1 holds the called number 2 under auto daub, so a playable
        // card would have both a daub and a pulse to show. The change of state must clear both and
        // keep the star in the centre.
        c.Daub(0);
        c.SetState(state);
        for (int cell = 0; cell < 25; ++cell) {
            EXPECT_FALSE(c.Cell(cell).IsDaubed()) << cell;
            EXPECT_FALSE(c.Cell(cell).IsHighlighted()) << cell;
        }
        EXPECT_EQ(c.Cell(12).CurrentItem(), Api::ItemId::SingleDaubBooster);
    }
}

// The card does not know whether its place pays coins or bingo credits: its REWARD badge shows neither.
TEST(CardView, TheRewardBadgeNamesNoCurrency) {
    BoundCard c;
    c.SetState(Api::bingo);
    // The badge has to be visible first: finding no currency sprite on a hidden badge would prove
    // nothing.
    ASSERT_TRUE(c.Shown(c.card._cardRewardsContainer));
    for (const Engine::SpriteRenderer* sprite :
         c.card._cardRewardsContainer->GetComponentsInChildren<Engine::SpriteRenderer>()) {
        for (const char* currency : {"Items/Coins", "Icons/Coin", "Icons/Credits"}) {
            EXPECT_NE(sprite->Sprite(), RoundScreenSprites::Load(currency)) << sprite->Object().Name();
        }
    }
}

TEST(CardView, ABadBingoShowsTheOverlayThenTheLockCountingDown) {
    BoundCard c;
    // No lock time is given yet, so the overlay shows and the timer keeps its dashes.
    c.SetState(Api::bad_bingo);
    EXPECT_TRUE(c.Shown(c.card._badBingoAnimation));
    EXPECT_TRUE(c.Shown(c.card._cardRewardsContainer));
    EXPECT_EQ(c.card._antiBadBingoTimer->Text(), "--:--");
    struct Step {
        double seconds;
        Api::CardState state;
        bool lock;
        std::string text;
    };
    // The steps run in order on one card. The first one with time left swaps the overlay for the
    // lock, and 29 seconds reads as 00:29. When the card is playable again the lock goes and the
    // dashes return.
    for (const Step& step : std::vector<Step>{{30, Api::bad_bingo, true, "00:30"},
                                              {29, Api::bad_bingo, true, "00:29"},
                                              {1, Api::bad_bingo, true, "00:01"},
                                              {0, Api::playable, false, "--:--"}}) {
        c.SetState(step.state, step.seconds);
        EXPECT_EQ(c.Shown(c.card._antiBadBingo), step.lock) << step.text;
        EXPECT_FALSE(c.Shown(c.card._badBingoAnimation)) << step.text;
        EXPECT_EQ(c.card._antiBadBingoTimer->Text(), step.text);
    }
}

TEST(CardView, AWinningCardShowsItsPlaceAndTheDialAboveTimesOne) {
    struct Case {
        int place;
        int multiplier;
        std::string text;
        int trophy;  // -1 for none
        bool dial;
    };
    // Fourth place has no trophy, so it is written out as text. Second place leaves the text empty
    // and lights trophy index 1, one less than the place. The dial appears for a multiplier of 3
    // and stays hidden for 1.
    for (const Case& w : std::vector<Case>{{4, 1, "4<sup>th</sup>", -1, false}, {2, 3, "", 1, true}}) {
        BoundCard c;
        c.model->cardPlace = w.place;
        c.model->multiplier = w.multiplier;
        c.SetState(Api::bingo);
        EXPECT_TRUE(c.Shown(c.card._goodBingoAnimation));
        EXPECT_EQ(c.card._goodBingoAnimation->GetInteger("state"), 2);
        EXPECT_EQ(c.card._cardPlace->_placeText->Text(), w.text);
        for (int trophy = 0; trophy < 3; ++trophy) {
            EXPECT_EQ(c.card._cardPlace->_placeTrophies[trophy]->ActiveSelf(), trophy == w.trophy);
        }
        EXPECT_EQ(c.Shown(c.card._cardMultiplierView), w.dial);
    }
}

TEST(CardView, AJackpotShowsItsOverlayASecondLater) {
    BoundCard c;
    c.model->cardPlace = 1;
    c.model->hasJackpotAnimation = true;
    c.SetState(Api::bingo);
    // A jackpot must not flash the ordinary winning overlay, so neither overlay may be up right
    // after the state changes.
    EXPECT_FALSE(c.Shown(c.card._goodBingoAnimation));
    EXPECT_FALSE(c.Shown(c.card._jackpotBingoAnimation));
    // Runs just past the one second delay. First place then lights trophy index 0 on the jackpot's
    // own place view.
    c.f.driver.RunFor(TimeSpan::FromSeconds(1.05), 60);
    EXPECT_TRUE(c.Shown(c.card._jackpotBingoAnimation));
    EXPECT_TRUE(c.card._jackpotPlace->_placeTrophies[0]->ActiveSelf());
}

TEST(CardView, ASecondRefusedBadBingoWithinThreeSecondsShowsNoWarning) {
    BoundCard c;
    Engine::SceneObject& warning = *c.card._watchOutBadBingoAnimation;
    c.model->cardBadBingoDenied.Raise();
    EXPECT_TRUE(warning.ActiveSelf());
    // Hidden by hand, so that finding it active later can only mean it was shown again.
    warning.SetActive(false);
    c.f.driver.RunFor(TimeSpan::FromSeconds(2.9), 60);
    c.model->cardBadBingoDenied.Raise();
    EXPECT_FALSE(warning.ActiveSelf());
    // The refusals come at 0, 2.9 and 3.1 seconds. The last one shows the warning, so the window
    // counts from the warning that was shown: had the silent refusal at 2.9 restarted it, only 0.2
    // seconds would have passed.
    c.f.driver.RunFor(TimeSpan::FromSeconds(0.2), 60);
    c.model->cardBadBingoDenied.Raise();
    EXPECT_TRUE(warning.ActiveSelf());
}

TEST(CardView, ColumnHintsLightALetterUntilTheNextBall) {
    BoundCard c;
    // Letter 2 stands over the cells whose index leaves 2 when divided by 5, which is why cells 7
    // and 17 both concern it.
    CardColumnView& n = *c.card._cardLetters[2];
    c.Daub(7);
    c.model->columnUpdated.Raise(7);  // daubed: no hint
    EXPECT_NE(n.CurrentState(), 1);
    c.model->columnUpdated.Raise(17);
    EXPECT_EQ(n.CurrentState(), 1);
    c.round->Call(40);
    EXPECT_EQ(n.CurrentState(), 0);
}

TEST(CardView, APreDaubedCellShowsTheStarAndNeverADaubOrAPulse) {
    BoundCard c;
    c.round->autoDaub = true;
    c.round->called.insert(4);
    // The setter needs an existing entry, so the builder's card must already carry at least four
    // extra daub flags. Cell 3 holds the called number 4 and auto daub is on, so it would pulse if
    // it were not daubed in advance.
    c.model->features->set_extra_daubs(3, true);
    c.model->cellUpdated.Raise(3);
    EXPECT_EQ(c.Cell(3).CurrentItem(), Api::ItemId::SingleDaubBooster);
    EXPECT_FALSE(c.Cell(3).IsDaubed());
    EXPECT_FALSE(c.Cell(3).IsHighlighted());
    EXPECT_FALSE(c.Cell(3)._daubObject->ActiveSelf());
}

TEST(CardView, ACardBoundBeforeItsStartKeepsItsNumbers) {
    Testing::CardViewFixture f;
    // Built by hand because AddCard would step the driver, and the model has to be bound before
    // the view's first step.
    Engine::SceneObject& object = f.screen.cards->CreateChild("Card_0");
    CardView& card = BuildCardView(object, 5);
    f.context->Container().InjectSceneObject(object);
    Api::Card own = BingoClient::Testing::LargeCard();
    own.set_cells(0, 9);
    card.BindToCardModel(CardModel(own));
    // The view starts only now. If its start drew the placeholder over the bound model, the 9 in
    // cell 0 would be lost.
    f.f.driver.Step();
    EXPECT_EQ(card.Cell(0)->CellNumber(), 9);
}

TEST(CardView, ShapeMarksFollowTheRoundsRules) {
    BoundCard c;
    c.round->rules.set_blackout_mode_enabled(true);
    c.model->cardStateUpdated.Raise();
    for (int cell = 0; cell < 25; ++cell) {
        EXPECT_EQ(c.Cell(cell)._bingoShapesObject->ActiveSelf(), cell != 12)
            << cell;  // the pre-daubed centre
    }
    c.round->rules.set_blackout_mode_enabled(false);
    // Entries are appended in cell order, so an entry's position is its cell's index. The pattern
    // is the diagonal 0, 6, 12, 18, 24: cell 6 is marked, and cell 7 is not, since 7 % 6 is 1.
    // Blackout is switched off first because it marks the whole card apart from the centre.
    for (int cell = 0; cell < 25; ++cell) {
        c.round->rules.add_custom_bingo_pattern(cell % 6 == 0);
    }
    c.model->cardStateUpdated.Raise();
    EXPECT_TRUE(c.Cell(6)._bingoShapesObject->ActiveSelf());
    EXPECT_FALSE(c.Cell(7)._bingoShapesObject->ActiveSelf());
}

TEST(CardView, PrizesShowAndTheEngineAwaitsTheirClaim) {
    BoundCard c;
    Api::CellPrize& prize = *c.model->features->add_cell_prizes();
    prize.set_cell_index(4);
    prize.set_item_id(Api::ItemId::Coins);
    c.model->cellUpdated.Raise(4);
    EXPECT_EQ(c.Cell(4).CurrentItem(), Api::ItemId::Coins);

    bool claimed = false;
    // The returned handle is kept so that the subscription lasts while the driver runs. The cell
    // looks daubed at once, although its flag in the model was never set, but the claim completes
    // only after its animation.
    Rx::Disposable claim =
        c.model->prizesClaimedAsync.PublishAsync(4).Subscribe([&](Rx::Unit) { claimed = true; });
    EXPECT_TRUE(c.Cell(4).IsDaubed());
    EXPECT_FALSE(claimed);
    c.f.driver.RunFor(TimeSpan::FromSeconds(0.5), 60);
    EXPECT_TRUE(claimed);

    bool landed = false;
    // Taken before the item lands, so the check below counts just the pattern check that the
    // landing causes.
    const int checks = c.round->matchCount;
    Rx::Disposable land = c.model->animateItemOnCellAsync.PublishAsync(9, Api::ItemId::DoubleDaubBooster)
                              .Subscribe([&](Rx::Unit) { landed = true; });
    c.f.driver.RunFor(TimeSpan::FromSeconds(0.4), 60);
    EXPECT_TRUE(landed);
    EXPECT_EQ(c.Cell(9).CurrentItem(), Api::ItemId::DoubleDaubBooster);
    EXPECT_EQ(c.round->matchCount, checks + 1);  // the button is checked once the item is on
}

TEST(CardView, TheGoldenBallWaitsForTheFirstBallThenStaysWhileItsCellIsOpen) {
    BoundCard c;
    // A reference into the model's own list: later edits through it reach the view at the next
    // redraw.
    Api::CellPrize& prize = *c.model->features->add_cell_prizes();
    prize.set_cell_index(8);
    prize.set_item_id(Api::ItemId::GoldenBall);
    // Two reward entries of 1 each appear as a single 2 on the ball's label.
    for (int amount : {1, 1}) {
        Api::RewardItem& tokens = *prize.add_reward_items();
        tokens.set_item_id(Api::ItemId::GoldenBallTokens);
        tokens.set_amount(amount);
    }
    c.model->cardStateUpdated.Raise();
    Engine::SceneObject* ball = c.card.GoldenBall();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Parent(), &c.Cell(8).Object());
    EXPECT_FALSE(ball->ActiveSelf());
    EXPECT_EQ(ball->Find("TMP_Amount")->GetComponent<Engine::WorldText>()->Text(), "2");

    // Any ball will do; 30 is not the number of the prize's cell.
    c.round->Call(30);
    EXPECT_TRUE(ball->ActiveSelf());
    c.model->cardStateUpdated.Raise();  // a later redraw keeps it while its cell is open
    EXPECT_TRUE(ball->ActiveSelf());
    c.Daub(8);
    c.model->cardStateUpdated.Raise();
    EXPECT_FALSE(ball->ActiveSelf());
    // The cell is opened again so that the collected flag alone is the reason the ball stays
    // hidden.
    c.Daub(8, false);
    prize.set_is_collected(true);
    c.model->cardStateUpdated.Raise();
    EXPECT_FALSE(ball->ActiveSelf());

    // The prize reference points into this list and the view lets go of its ball, so neither may
    // be used from here on.
    c.model->features->clear_cell_prizes();  // no prize: the ball goes
    c.model->cardStateUpdated.Raise();
    EXPECT_EQ(c.card.GoldenBall(), nullptr);
}

TEST(CardView, ACellIndexOutsideTheCardIsLoggedAndAnswersNothing) {
    BoundCard c;
    // Placed after the card is bound, so only messages from the calls below are counted.
    Framework::LogCapture console;
    c.card.UpdateCell(25);
    c.model->columnUpdated.Raise(-1);
    c.model->cellUpdated.Raise(99);
    EXPECT_EQ(c.card.GetCardCellTransform(25), nullptr);
    EXPECT_EQ(c.card.GetCardCellWorldPosition(-3), Engine::Vector3());
    c.card.SetCellSpritesOrder(40);
    bool done = false;
    // There is no cell to animate, yet the claim must still complete, and at once, or a caller
    // waiting for it would never go on.
    Rx::Disposable claim = c.card.AnimateItemClaim(30).Subscribe([&](Rx::Unit) { done = true; });
    EXPECT_TRUE(done);
    // One error for each of the seven calls above: the direct update, the two raised events, the
    // transform, the world position, the sprite order and the claim. Both negative and too large
    // indexes count as outside.
    EXPECT_EQ(console.Count(Framework::ConsoleLevel::Error), 7u);
    EXPECT_TRUE(console.Contains("[CardView] UpdateCell(): cell 25 is outside card 0 of 25 cells"));

    // A model whose cells are fewer than the card's.
    c.model->cells.resize(10);
    console.Clear();
    // The view has a cell 12 but the model now ends at cell 9. This is a separate message, which
    // names the card by its id and not by its index.
    c.model->cellUpdated.Raise(12);
    EXPECT_TRUE(console.Contains("[CardView] UpdateCell(): card card-1 has no cell 12"));
}

TEST(CardView, CellsRiseAboveTheOverlaysAndReturn) {
    BoundCard c;
    // Only the given cell rises; its neighbour 7 keeps the default order.
    c.card.SetCellSpritesOrder(6);
    EXPECT_EQ(c.Cell(6)._cellValueTexts[0]->SortingOrder(), CardCellView::TopSpriteOrder);
    EXPECT_EQ(c.Cell(7)._cellValueTexts[0]->SortingOrder(), CardCellView::DefaultSpriteOrder);
    c.card.ResetCellsSpritesOrder();
    EXPECT_EQ(c.Cell(6)._cellValueTexts[0]->SortingOrder(), CardCellView::DefaultSpriteOrder);
}

}  // namespace
}  // namespace Tovak::BingoClient

namespace Tovak::BingoClient {
namespace {

using ::testing::ElementsAre;

TEST(CardView, ADaubsExperienceRisesFromItsCellOnItsCardOnly) {
    BoundCard c;
    Engine::SceneObject& xp = c.Cell(3)._daubXpReward->Object();
    EXPECT_FALSE(xp.ActiveSelf());
    // Neither of these may show anything: the first is for another card, the second is for this
    // card but worth zero.
    c.inventory->AddDaubRewardWithMultiplier("another-card", 3, 5);
    c.inventory->AddDaubRewardWithMultiplier(c.model->cardId, 3, 0);
    EXPECT_FALSE(xp.ActiveSelf());
    c.inventory->AddDaubRewardWithMultiplier(c.model->cardId, 3, 5);
    EXPECT_TRUE(xp.ActiveSelf());
    EXPECT_EQ(c.Cell(3)._daubXpReward->_text->Text(), "+5");
    // The reward is still up after 0.8 seconds and gone by 1.0, so the hide is pinned between the
    // two.
    c.f.driver.RunFor(TimeSpan::FromSeconds(0.8), 60);
    EXPECT_TRUE(xp.ActiveSelf());
    c.f.driver.RunFor(TimeSpan::FromSeconds(0.2), 60);
    EXPECT_FALSE(xp.ActiveSelf());
}

TEST(CardView, TheRoundMarksFollowThePartnersEventAndThePullTabParty) {
    struct Case {
        bool partnersEnded;
        bool pullTabActive;
        int tokensPerMultiplier;
        bool partnersMark;
        bool pullTabMark;
    };
    // The partners mark needs only that the event has not ended. The pull tab mark needs an active
    // party and a token count above zero: the first case lacks the party, the second has the party
    // but no tokens.
    for (const Case& w : std::vector<Case>{
             {true, false, 2, false, false}, {false, true, 0, true, false}, {true, true, 2, false, true}}) {
        BoundCard c;
        c.partners->hasPartnersEnded = w.partnersEnded;
        c.pullTab->isActive = w.pullTabActive;
        c.pullTab->tokensPerMultiplier = w.tokensPerMultiplier;
        c.model->cardStateUpdated.Raise();
        EXPECT_EQ(c.Shown(c.card._partnersTokenView), w.partnersMark);
        EXPECT_EQ(c.Shown(c.card._pullTabTokenView), w.pullTabMark);
    }
}

TEST(CardView, TheEventItemSitsOnItsOpenCellOrAtTheQuestSpot) {
    BoundCard c;
    Api::CellPrize& prize = *c.model->features->add_cell_prizes();
    prize.set_cell_index(7);
    prize.set_item_id(Api::ItemId::EventItem);
    c.model->cardStateUpdated.Raise();
    Engine::SceneObject* item = c.card.EventItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Parent(), &c.Cell(7).Object());
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_EQ(c.Cell(7).CurrentItem(), Api::ItemId::None);  // placed from its template, not as a cell item
    c.Daub(7);
    c.model->cardStateUpdated.Raise();
    EXPECT_FALSE(item->ActiveSelf());

    // Cell 7 is still daubed, which hid the item before. With a quest running the same object
    // moves to the quest root and shows again, whatever its cell's state.
    c.events->activeEvents.emplace_back().set_event_type(Api::bingo_quest_event);
    c.model->cardStateUpdated.Raise();
    EXPECT_EQ(item->Parent(), &c.card.BingoQuestRoot()->Object());
    EXPECT_TRUE(item->ActiveSelf());
    c.card.HideItemCollection();
    EXPECT_FALSE(item->ActiveSelf());
}

TEST(CardView, ADaubedCollectionItemShowsTheCollectionCardReward) {
    for (bool collection : {false, true}) {
        BoundCard c;
        // The event is the same in both runs. Without a collection item on the card it must not
        // open the reward.
        if (collection) {
            Api::CellPrize& prize = *c.model->features->add_cell_prizes();
            prize.set_cell_index(2);
            prize.set_collection_item_id("fox");
            c.model->cardStateUpdated.Raise();
        }
        c.collections->itemDaubed.Raise("fox");
        EXPECT_EQ(c.Shown(c.card._petCardRewardContainer), collection);
    }
}

TEST(CardView, TheGuidedFirstRoundHooksTheCalledCells) {
    BoundCard c;
    c.guide->isActiveNow = true;
    // At step 3 nothing may reach the guide, even two seconds later; cells 1 and 2, holding the
    // called 2 and 3, are only remembered.
    c.guide->currentStep = 3;
    // Before the daub step the first card remembers the called numbers.
    c.round->called = {2, 3};
    c.model->cellUpdated.Raise(1);
    c.model->cellUpdated.Raise(2);
    c.f.driver.RunFor(TimeSpan::FromSeconds(2), 60);
    EXPECT_THAT(*c.guide->calls, ::testing::IsEmpty());

    // At the daub step a called cell, and every remembered one, triggers the guide's graphics 1.3 s later.
    c.guide->currentStep = 4;
    c.round->called.insert(4);
    c.model->cellUpdated.Raise(3);
    // Checked at 1.2 and at 1.4 seconds, one on each side of the delay.
    c.f.driver.RunFor(TimeSpan::FromSeconds(1.2), 60);
    EXPECT_THAT(*c.guide->calls, ::testing::IsEmpty());
    c.f.driver.RunFor(TimeSpan::FromSeconds(0.2), 60);
    EXPECT_THAT(*c.guide->calls, ElementsAre("Step4GraphicsTrigger", "Step4GraphicsTrigger",
                                             "Step4GraphicsTrigger", "Step4GraphicsTrigger"));

    // A tap reports the daub to the guide and takes back its cell's pending trigger.
    c.guide->calls->clear();
    c.round->called.insert(6);
    c.f.driver.Step();
    // This schedules a trigger that the tap must cancel. The two seconds below outlast the delay,
    // so a trigger left pending would turn up in the list. The 6 given to DaubCell is the number
    // on cell 5, not its index.
    c.model->cellUpdated.Raise(5);
    c.Tap(c.card, 5);
    c.f.driver.RunFor(TimeSpan::FromSeconds(2), 60);
    EXPECT_THAT(*c.guide->calls, ElementsAre("FormAndSendAnalytics(funnel_first_round_daub_done, false)",
                                             "DaubCell(6, true)"));
}

TEST(CardView, TheFirstCardsMatchMovesTheGuideToItsBingoStep) {
    for (int index : {0, 1}) {
        Testing::CardViewFixture f;
        CardView& card = f.AddCard(index, {0, 0});
        auto model = Testing::CardModel(BingoClient::Testing::LargeCard(), index);
        card.BindToCardModel(model);
        f.guide->isActiveNow = true;
        // The check reports a match straight away, so a single cell update is enough to reach the
        // guide.
        f.round->matchPatterns = [&model](int) { model->hasMatchedPatterns = true; };
        model->cellUpdated.Raise(0);
        // Counts only this one call, so other calls to the guide don't matter. The card at index 1
        // gets the same match and must not move the guide.
        EXPECT_EQ(std::count(f.guide->calls->begin(), f.guide->calls->end(), "TrySetStep(5)"),
                  index == 0 ? 1 : 0);
    }
}

}  // namespace
}  // namespace Tovak::BingoClient
