/*
 * Drives the bingo service with canned API replies and checks what daubing a prize cell sets off:
 * coin claims, instant wins, event items and golden balls. A test prepares the replies, joins a
 * round through JoinWith, daubs or fires a booster, then reads the recorded calls, sounds,
 * pop-ups, log lines and analytics. Delayed effects are pinned by advancing the clock to just
 * before and just after they are due. JoinWith also empties the records of calls and sounds, so
 * what a test reads there comes from the daub and not from the join.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bingo/CardViewModel.h"
#include "bingo/testing/BingoServiceFixture.h"
#include "bingo/testing/CardBuilders.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/rx/Exceptions.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::BingoClient {
namespace {

using Testing::AddPrize;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::MakeCard;
using Testing::MakeRound;
using ::testing::SizeIs;

// Cell c holds the number c + 1 below the free centre; balls 1 to 3 are called.
constexpr int PrizeCell = 0;

// The name matters as well as the type: the analytics of a collected event item carry it as
// event_name.
Api::TovakEvent Event(Api::EventType type, std::string name) {
    Api::TovakEvent event;
    event.set_event_type(type);
    event.set_event_name(std::move(name));
    return event;
}

// Appends to the prize, so repeated calls give one prize several rewards.
void AddReward(Api::CellPrize& prize, Api::ItemId item, int amount) {
    Api::RewardItem& reward = *prize.add_reward_items();
    reward.set_item_id(item);
    reward.set_amount(amount);
}

// Adds cards with prizes to the shared service fixture, and a prize animation that a test can hold
// open. Card and HoldPrizeAnimation reach the cards through the service, so JoinWith has to run
// first.
class BingoServiceCellPrizesTest : public Testing::BingoServiceFixture {
protected:
    // The round with the card at index 0 and a plain card-b at index 1, balls 1 to 3 called. Each case of
    // a table takes a round of its own, as the daubs are kept per round.
    void JoinWith(Api::Card card, const std::string& roundId = "round-1") {
        // The card's own round id is overwritten with the joined one; a card that names another
        // round would not be among the cards in play.
        card.set_round_id(roundId);
        Api::RoundState state = State(MakeRound(roundId), -10);
        *state.add_cards() = card;
        *state.add_cards() = MakeCard("card-b", roundId, 1);
        // With 1 to 3 called, cells 0 to 2 hold called numbers, so a daub of them counts at once.
        // Three is also the ball count that the jackpot test expects.
        for (int ball = 1; ball <= 3; ++ball) {
            state.add_ball_calls(ball);
        }
        Join(state);
        // Cleared only after the join, since joining records calls of its own.
        calls->clear();
        audio->calls.clear();
        memory->Clear();
    }
    // card-a with an instant win and 100 coins on the prize cell.
    static Api::Card InstantWinCard() {
        Api::Card card = MakeCard("card-a", "round-1", 0);
        Api::CellPrize& prize = AddPrize(card, PrizeCell, Api::Coins);
        prize.set_instant_win(true);
        AddReward(prize, Api::Coins, 100);
        return card;
    }
    // Holds the card's prize animation until the test ends it.
    void HoldPrizeAnimation(int cardIndex) {
        // The returned observable stays open until EndPrizeAnimation completes the subject, and
        // the service waits for it before it sends the instant win. The subscription is kept in
        // held_ so that it outlives this call.
        held_ = Card(cardIndex).PrizesClaimedAsync().Subscribe(
            [this](const int&) { return animation.AsObservable(); });
    }
    void EndPrizeAnimation() { animation.EmitAndComplete(Rx::Unit()); }
    void AnswerInstantWin(const Api::BingoCallResponse& reply) {
        api->executeInstantWinBoosterReply =
            Rx::Observable<>::Return(std::make_shared<Api::BingoCallResponse>(reply));
    }

    // Neither the cast nor the index is checked at run time, so use it only after a join and with
    // the index of a joined card.
    CardViewModel& Card(int index) { return static_cast<CardViewModel&>(*service->Cards()[index]); }

    Rx::Subject<Rx::Unit> animation;

private:
    Rx::Disposable held_;
};

TEST_F(BingoServiceCellPrizesTest, AnInstantWinCellClaimsItsCoinsAtOnceAndTheWinAfterTheAnimation) {
    // Both replies have to succeed here: the player state is updated only after a coin claim that
    // went through.
    api->executeCoinBoosterReply = Rx::Observable<>::Return(std::make_shared<Api::CollectRewardsResponse>());
    api->updatePlayerStateReply = Rx::Observable<>::ReturnUnit();
    Api::BingoCallResponse reply;
    reply.set_place(3);
    AnswerInstantWin(reply);
    JoinWith(InstantWinCard());
    // Has to come after the join, which brings the card, and before the daub, which starts the
    // animation.
    HoldPrizeAnimation(0);
    int stateUpdates = 0;
    auto connection = service->CardStateUpdated().Connect([&](const auto&) { ++stateUpdates; });

    service->DaubCell(0, PrizeCell);

    // While the animation runs, the coins are claimed and the card already counts as won, yet no
    // win request has gone out and no state update was raised. The place is still unknown, as it
    // comes with the reply.
    EXPECT_THAT(Calls("ExecuteCoinBooster"), ElementsAre("ExecuteCoinBooster(round-1, card-a)"));
    EXPECT_THAT(Calls("UpdatePlayerState"), SizeIs(1));
    EXPECT_THAT(Calls("ExecuteInstantWin"), IsEmpty());
    EXPECT_EQ(Card(0).CardState(), Api::bingo);
    EXPECT_EQ(stateUpdates, 0);
    EXPECT_THAT(Calls("BingoClick"), ElementsAre("BingoClick(0)"));

    EndPrizeAnimation();

    // Ending the animation releases the request. Its reply is ready, so the place and the single
    // state update are there when EndPrizeAnimation returns. Calls matches the start of a recorded
    // line, which is why the shorter name finds ExecuteInstantWinBooster.
    EXPECT_THAT(Calls("ExecuteInstantWin"), ElementsAre("ExecuteInstantWinBooster(round-1, card-a)"));
    EXPECT_EQ(Card(0).CardPlace(), 3);
    EXPECT_EQ(Card(0).CardState(), Api::bingo);
    EXPECT_EQ(stateUpdates, 1);
    // The list runs from the daub on, so it also fixes that the daub sound precedes the win
    // sounds.
    EXPECT_THAT(audio->calls,
                ElementsAre("PlaySound(Daub, 0, 1)", "PlaySound(BingoWon, 0, 1)", "PlayVoice(VOBingo)"));
}

TEST_F(BingoServiceCellPrizesTest, AnInstantJackpotCountsTheClientsBallsAndPlaysItsSoundLater) {
    Api::BingoCallResponse reply;
    reply.set_place(1);
    reply.set_animate_jackpot(true);
    reply.set_ball_call(40);  // the server's count is not used
    Api::RewardItem& jackpot = *reply.add_jackpot_reward();
    jackpot.set_item_id(Api::Coins);
    jackpot.set_amount(5000);
    AnswerInstantWin(reply);
    events->activeEvents = {Event(Api::bingo_quest_event, "Quest")};
    JoinWith(InstantWinCard());

    // No animation is held here, so the win request and its reply are done when DaubCell returns.
    service->DaubCell(0, PrizeCell);

    // The client has seen balls 1 to 3, so the card and the analytics both say 3 against the
    // reply's 40. The 5000 coins do come from the reply.
    EXPECT_EQ(Card(0).BallCallsOnBingo(), 3);
    EXPECT_EQ(Card(0).CardJackpotCoinsWon(), 5000);
    EXPECT_TRUE(Card(0).HasJackpotAnimation());
    // The quest event makes the win itself count as an event item, sent with -1 where a daubed
    // item has its cell index.
    EXPECT_THAT(Calls("CollectEventItem"), ElementsAre("CollectEventItem(card-a, -1)"));
    const auto sent = Sent(Framework::AnalyticsHook::jackpot_won);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].Data->Find("balls_called")->ToString(), "3");
    EXPECT_EQ(sent[0].Data->Find("bingo_won_in_daubs")->ToString(), "1");
    // Drops the sounds played so far, so that only the jackpot's are awaited: none at 1.1 seconds,
    // both at 1.3 seconds.
    audio->calls.clear();
    Advance(1.1);
    EXPECT_THAT(audio->calls, IsEmpty());
    Advance(0.2);
    EXPECT_THAT(audio->calls, ElementsAre("PlaySound(Jackpot, 0, 1)", "PlayVoice(VOJackpot)"));
}

TEST_F(BingoServiceCellPrizesTest, ARefusedInstantWinKeepsTheCardWonOnlyWhenTheRoundIsOver) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        Api::CardState state;
        std::vector<std::string> popUps;
        int stateUpdates;
    };
    const std::string errorPopUp =
        "Error SomethingWentWrong: Bingo Service -> ExecuteInstantWinBooster Exception";
    // With code 3 the round has ended, so the card stays won, the player gets a plain notice and
    // no state update is raised. Code 6 and a time-out put the card back to playable, which takes
    // one update, and show the error pop-up.
    const Case cases[] = {
        {"round not active",
         ServerError(3),
         Api::bingo,
         {"Info: Sorry..., This round is finished, try it next one, "},
         0},
        {"other code", ServerError(6), Api::playable, {errorPopUp}, 1},
        {"time-out", std::make_exception_ptr(Rx::TimeoutException()), Api::playable, {errorPopUp}, 1},
    };
    for (const Case& c : cases) {
        // The error travels through the reply observable, so the service meets it as a failed
        // request and not as an exception out of the call itself.
        api->executeInstantWinBoosterReply =
            Rx::Observable<>::Throw<std::shared_ptr<Api::BingoCallResponse>>(c.error);
        JoinWith(InstantWinCard(), std::string("round-") + c.name);
        // Emptied for each case, because JoinWith leaves the pop-ups alone.
        genericPopUps->shown.clear();
        int stateUpdates = 0;
        auto connection = service->CardStateUpdated().Connect([&](const auto&) { ++stateUpdates; });

        service->DaubCell(0, PrizeCell);

        EXPECT_EQ(Card(0).CardState(), c.state) << c.name;
        EXPECT_EQ(genericPopUps->shown, c.popUps) << c.name;
        EXPECT_EQ(stateUpdates, c.stateUpdates) << c.name;
    }
}

TEST_F(BingoServiceCellPrizesTest, AFailedCoinClaimIsLoggedAndAFinishedRoundTellsThePlayer) {
    Api::Card card = MakeCard("card-a", "round-1", 0);
    AddReward(AddPrize(card, PrizeCell, Api::Coins), Api::Coins, 100);
    // A second prize cell, since a consumed cell does not claim again and each of the two failures
    // needs a claim of its own.
    AddReward(AddPrize(card, 1, Api::Coins), Api::Coins, 100);
    JoinWith(card);

    api->executeCoinBoosterReply =
        Rx::Observable<>::Throw<std::shared_ptr<Api::CollectRewardsResponse>>(ServerError(6));
    service->DaubCell(0, PrizeCell);
    // Code 6 is only logged. Without a successful claim the player state is not sent either.
    EXPECT_THAT(Logged("ERROR", "ExecuteCoinBooster failed"), SizeIs(1));
    EXPECT_THAT(Calls("UpdatePlayerState"), IsEmpty());
    EXPECT_THAT(genericPopUps->shown, IsEmpty());

    api->executeCoinBoosterReply =
        Rx::Observable<>::Throw<std::shared_ptr<Api::CollectRewardsResponse>>(ServerError(3));
    // Cell 1 holds number 2, which is called as well. Code 3 now brings the same notice as a
    // refused instant win.
    service->DaubCell(0, 1);
    EXPECT_THAT(genericPopUps->shown,
                ElementsAre("Info: Sorry..., This round is finished, try it next one, "));
}

TEST_F(BingoServiceCellPrizesTest, EventItemsAreCollectedHalfASecondAfterTheDaub) {
    struct Case {
        const char* name;
        Api::ItemId item;
        const char* collectionItem;
        std::vector<Api::TovakEvent> events;
        bool collected;
        int analytics;
    };
    // An event item is collected with or without an active event, and the collection event only
    // adds the analytics. A collection item, named by its string id, is collected during an animal
    // quest but not during a collection event, and a cell with neither sends nothing even in a
    // quest.
    const Case cases[] = {
        {"event item in a collection event",
         Api::EventItem,
         "",
         {Event(Api::item_collection_event, "Fair")},
         true,
         1},
        {"event item without events", Api::EventItem, "", {}, true, 0},
        {"collection item in an animal quest",
         Api::None,
         "shell",
         {Event(Api::animal_quest_event, "Zoo")},
         true,
         0},
        {"collection item without an animal quest",
         Api::None,
         "shell",
         {Event(Api::item_collection_event, "Fair")},
         false,
         0},
        {"no item", Api::None, "", {Event(Api::animal_quest_event, "Zoo")}, false, 0},
    };
    for (const Case& c : cases) {
        Api::Card card = MakeCard("card-a", "round-1", 0);
        AddPrize(card, PrizeCell, c.item, c.collectionItem);
        events->activeEvents = c.events;
        JoinWith(card, std::string("round-") + c.name);

        service->DaubCell(0, PrizeCell);
        // The two steps look at 0.4 and 0.6 seconds after the daub, on both sides of the half
        // second.
        Advance(0.4);
        EXPECT_THAT(Calls("CollectEventItem"), IsEmpty()) << c.name;
        Advance(0.2);

        EXPECT_EQ(Calls("CollectEventItem").size(), c.collected ? 1u : 0u) << c.name;
        const auto sent = Sent(Framework::AnalyticsHook::event_item_collected);
        // An ASSERT, because sent[0] below needs an element. A failure here ends the whole test,
        // remaining cases included.
        ASSERT_EQ(static_cast<int>(sent.size()), c.analytics) << c.name;
        if (c.analytics > 0) {
            EXPECT_EQ(sent[0].Data->Find("event_name")->ToString(), "Fair");
        }
    }
}

TEST_F(BingoServiceCellPrizesTest, AGoldenBallIsClaimedWithItsTokens) {
    Api::Card card = MakeCard("card-a", "round-1", 0);
    Api::CellPrize& ball = AddPrize(card, PrizeCell, Api::GoldenBall);
    AddReward(ball, Api::GoldenBallTokens, 2);
    AddReward(ball, Api::GoldenBallTokens, 3);
    AddReward(ball, Api::Coins, 50);
    JoinWith(card);

    service->DaubCell(0, PrizeCell);

    // One claim covers the cell, however many rewards its prize has.
    EXPECT_THAT(Calls("ClaimCardPrize"), ElementsAre("ClaimCardPrize(card-a, 0)"));
    const auto sent = Sent(Framework::AnalyticsHook::golden_ball_collected);
    ASSERT_THAT(sent, SizeIs(1));
    // Only the token rewards are summed: 2 + 3 gives 5, and the 50 coins stay out.
    EXPECT_EQ(sent[0].Data->Find("golden_balls_amount")->ToString(), "5");
    EXPECT_EQ(sent[0].Data->Find("round_id")->ToString(), "round-1");
}

TEST_F(BingoServiceCellPrizesTest, ABoosterClaimsOneItemAndOneGoldenBallOfTheCellsItMarked) {
    Api::Card card = MakeCard("card-a", "round-1", 0);
    AddPrize(card, 3, Api::None, "shell");
    AddPrize(card, 6, Api::EventItem);
    AddPrize(card, 7, Api::EventItem);
    AddPrize(card, 8, Api::GoldenBall);
    AddPrize(card, 9, Api::GoldenBall);
    AddPrize(card, 10, Api::GoldenBall);  // not marked
    JoinWith(card);
    // A copy, so marking cells here leaves the card alone. set_extra_daubs needs an entry that
    // already exists, which the features taken from the card provide.
    Api::CardFeatures marked = Card(0).CardFeatures();
    for (int cell : {3, 6, 7, 9}) {
        marked.set_extra_daubs(cell, true);
    }

    service->ClaimEventAndGoldenBallItemIfAny(std::static_pointer_cast<CardViewModel>(service->Cards()[0]),
                                              marked);
    Advance(0.6);

    // The event item at 6 goes before the collection item at the lower cell 3, and 7 is passed
    // over as one item is enough. Cell 8 has a golden ball but no mark, which leaves 9.
    EXPECT_THAT(Calls("CollectEventItem"), ElementsAre("CollectEventItem(card-a, 6)"));
    EXPECT_THAT(Calls("ClaimCardPrize"), ElementsAre("ClaimCardPrize(card-a, 9)"));

    // Without a marked event item, the first marked collection item counts during an animal quest.
    calls->clear();
    events->activeEvents = {Event(Api::animal_quest_event, "Zoo")};
    // With 6 and 7 unmarked no event item is left, so the shell of cell 3 gets its turn.
    marked.set_extra_daubs(6, false);
    marked.set_extra_daubs(7, false);
    service->ClaimEventAndGoldenBallItemIfAny(std::static_pointer_cast<CardViewModel>(service->Cards()[0]),
                                              marked);
    Advance(0.6);
    EXPECT_THAT(Calls("CollectEventItem"), ElementsAre("CollectEventItem(card-a, 3)"));
}

TEST_F(BingoServiceCellPrizesTest, AFiredBoosterClaimsTheItemsOfTheCellsItMarked) {
    Api::Card card = MakeCard("card-a", "round-1", 0);
    AddPrize(card, 6, Api::EventItem);
    AddPrize(card, 8, Api::GoldenBall);
    JoinWith(card);
    Api::ApplyBoosterResponse reply;
    // This refers into reply, so it must be filled before make_shared copies the reply below. The
    // new map entry starts empty, hence one added flag for each of the 25 cells, true at 6 and 8.
    Api::CardFeatures& marked = (*reply.mutable_booster_effect())["card-a"];
    for (int cell = 0; cell < 25; ++cell) {
        marked.add_extra_daubs(cell == 6 || cell == 8);
    }
    api->applyBoosterReply = Rx::Observable<>::Return(std::make_shared<Api::ApplyBoosterResponse>(reply));

    service->ApplyBooster();
    // The golden ball is claimed as soon as the booster's reply is handled, while the event item
    // waits its half second here too.
    EXPECT_THAT(Calls("ClaimCardPrize"), ElementsAre("ClaimCardPrize(card-a, 8)"));
    Advance(0.6);
    EXPECT_THAT(Calls("CollectEventItem"), ElementsAre("CollectEventItem(card-a, 6)"));
}

TEST_F(BingoServiceCellPrizesTest, AnItemFlyingOntoACellReachesEveryHandlerThatDoesNotThrow) {
    JoinWith(MakeCard("card-a", "round-1", 0));
    std::vector<std::string> raised;
    // Both handlers hang on the same signal. The record of the second shows that this one's
    // exception neither stops the others nor reaches the caller.
    auto throwing =
        service->BoosterAppliedToCardCell().Connect([](Api::ItemId, const std::shared_ptr<ICardViewModel>&,
                                                       int) { throw std::runtime_error("handler"); });
    auto recording = service->BoosterAppliedToCardCell().Connect(
        [&](Api::ItemId item, const std::shared_ptr<ICardViewModel>& card, int cell) {
            raised.push_back(card->CardId() + ":" + std::to_string(cell) + ":" +
                             std::to_string(static_cast<int>(item)));
        });
    // Has to exist before the flight starts, to catch the exception that the service logs.
    Framework::LogCapture console;

    int done = 0;
    auto flight =
        service->AnimateItemOnCell(0, 7, Api::GoldenBall).Subscribe([&](const Rx::Unit&) { ++done; });
    EXPECT_EQ(done, 1);
    // The record reads card id, cell and item number, so this line also pins the numeric value of
    // Api::GoldenBall.
    EXPECT_THAT(raised, ElementsAre("card-a:7:1602"));
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Exception, "handler"));

    raised.clear();
    // Two cards are joined, so index 2 is the first past the end. The observable still emits, so a
    // caller waiting for it can go on, but no handler runs.
    auto beyond =
        service->AnimateItemOnCell(2, 7, Api::GoldenBall).Subscribe([&](const Rx::Unit&) { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_THAT(raised, IsEmpty());
}

TEST_F(BingoServiceCellPrizesTest, CollectionItemsOnCardsAreFound) {
    Api::Card withItem = MakeCard("card-a", "round-1", 0);
    AddPrize(withItem, 3, Api::None, "shell");
    Api::Card plain = MakeCard("card-b", "round-1", 1);
    AddPrize(plain, 4, Api::GoldenBall);
    // The function under test is static, so view models built by hand are enough and no round is
    // joined.
    const auto a = std::make_shared<CardViewModel>(std::make_shared<Api::Card>(withItem));
    const auto b = std::make_shared<CardViewModel>(std::make_shared<Api::Card>(plain));

    // The plain card comes first, so the search has to go past a card without an item. Its golden
    // ball does not count as one.
    EXPECT_TRUE(BingoService::AreAnyCollectionItemsOnCards({b, a}));
    EXPECT_FALSE(BingoService::AreAnyCollectionItemsOnCards({b}));
    EXPECT_FALSE(BingoService::AreAnyCollectionItemsOnCards({}));
}

}  // namespace
}  // namespace Tovak::BingoClient
