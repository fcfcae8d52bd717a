/*
 * Drives CardViewModel on its own, without a round service: a test builds a card with
 * Testing::LargeCard, wraps it in a model and checks what the model shows, stores or raises.
 * Whether the model was given a shared pointer or a plain card decides if the two see each other's
 * changes. The event test logs into one vector, so a single comparison covers the events, their
 * arguments and their order. The countdown tests share a fixture that records a tick at each state
 * event; there, time moves when the test runs the driver.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bingo/CardViewModel.h"
#include "bingo/testing/CardBuilders.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/Subject.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;

Api::RoundRewardItem& AddReward(Api::Card& card, Api::RoundRewardType type, int ballCall) {
    Api::RoundRewardItem& reward = *card.add_rewards();
    reward.set_type(type);
    reward.set_ball_call(ballCall);
    return reward;
}

void AddPayout(Api::RoundRewardItem& reward, Api::ItemId item, int amount) {
    Api::RewardItem& payout = *reward.add_payout();
    payout.set_item_id(item);
    payout.set_amount(amount);
}

TEST(CardViewModel, SharesTheCardsStateAndFeatures) {
    auto card = std::make_shared<Api::Card>(Testing::LargeCard());
    card->set_card_state(Api::bad_bingo);
    CardViewModel model(card);

    // Addresses are compared because a copy would hold equal values at this point and drift apart
    // with the first change.
    EXPECT_EQ(&model.CardFeatures(), &card->card_features());
    EXPECT_EQ(model.CardState(), Api::bad_bingo);
    // A booster merged by another holder of the card is the model's, and back.
    card->mutable_card_features()->set_extra_daubs(3, true);
    EXPECT_TRUE(model.CardFeatures().extra_daubs(3));
    model.SetCardState(Api::bingo);
    EXPECT_EQ(card->card_state(), Api::bingo);
    model.CardFeatures().set_extra_daubs(4, true);
    EXPECT_TRUE(card->card_features().extra_daubs(4));
}

TEST(CardViewModel, APlainCardIsCopied) {
    Api::Card card = Testing::LargeCard();
    CardViewModel model(card);
    card.set_card_state(Api::bingo);
    card.mutable_card_features()->set_extra_daubs(0, true);
    EXPECT_EQ(model.CardState(), Api::playable);
    EXPECT_FALSE(model.CardFeatures().extra_daubs(0));
}

// The card's daubs are set on purpose: a model that took them over would differ from the clear bit
// arrays expected below.
TEST(CardViewModel, StartsFromTheCardWithClearDaubs) {
    Api::Card card = Testing::LargeCard("card-7");
    card.set_index(2);
    card.set_place(3);
    card.set_multiplier(5);
    card.set_is_buddy(true);
    // set_card_daubs overwrites existing entries and adds none, so this needs a card that already
    // has 25 daub entries.
    for (int cell = 0; cell < 25; ++cell) {
        card.set_card_daubs(cell, true);
    }
    const CardViewModel model(card);

    EXPECT_EQ(model.Index(), 2);
    EXPECT_EQ(model.CardId(), "card-7");
    EXPECT_EQ(model.RoundId(), "round-1");
    EXPECT_EQ(model.Cells(), std::vector<int>(card.cells().begin(), card.cells().end()));
    EXPECT_EQ(model.CardPlace(), 3);
    EXPECT_EQ(model.Multiplier(), 5);
    EXPECT_TRUE(model.IsBuddy());
    EXPECT_FALSE(model.IsLocked());
    EXPECT_EQ(model.PrevCellIndex(), -1);
    EXPECT_EQ(model.BingoTimeout(), TimeSpan::Zero());
    EXPECT_TRUE(model.TimeoutServerTime().empty());
    for (const Api::BitArray* bits :
         {&model.Daubs(), &model.ConsumedDaubs(), &model.HintedDaubs(), &model.MissingDaubs()}) {
        EXPECT_EQ(*bits, Api::BitArray(25));
    }
}

// Coins and animation come from the first reward of type jackpot, ball calls from reward 0
// whatever its type. In the last case the rewards are parimutuel at 12, jackpot at 40 and jackpot
// at 50, so the calls are 12 and the coins 500; the animation flag sits on the second jackpot and
// does not count.
TEST(CardViewModel, JackpotAndBallCallsFromTheRewards) {
    struct Case {
        std::string name;
        std::function<void(Api::Card&)> rewards;
        bool animation;
        int coins;
        int ballCalls;
    };
    const std::vector<Case> cases = {
        {"no rewards", [](Api::Card&) {}, false, 0, 0},
        {"a jackpot without coins",
         [](Api::Card& card) {
             AddPayout(AddReward(card, Api::jackpot, 31), Api::LuckyCoins, 40);
             card.mutable_rewards(0)->set_animate_jackpot(true);
         },
         true, 0, 31},
        {"the first jackpot and its first coins, ball calls from the first reward",
         [](Api::Card& card) {
             AddPayout(AddReward(card, Api::parimutuel, 12), Api::Coins, 7);
             Api::RoundRewardItem& jackpot = AddReward(card, Api::jackpot, 40);
             // A payout in another item stands before the coins: the 3 credits are passed over,
             // the first Coins payout of 500 is taken and the 900 after it is not added.
             AddPayout(jackpot, Api::BingoCredits, 3);
             AddPayout(jackpot, Api::Coins, 500);
             AddPayout(jackpot, Api::Coins, 900);
             AddPayout(AddReward(card, Api::jackpot, 50), Api::Coins, 1000);
             card.mutable_rewards(2)->set_animate_jackpot(true);
         },
         false, 500, 12},
    };
    for (const Case& test : cases) {
        Api::Card card = Testing::LargeCard();
        test.rewards(card);
        const CardViewModel model(card);
        EXPECT_EQ(model.HasJackpotAnimation(), test.animation) << test.name;
        EXPECT_EQ(model.CardJackpotCoinsWon(), test.coins) << test.name;
        EXPECT_EQ(model.BallCallsOnBingo(), test.ballCalls) << test.name;
    }
}

TEST(CardViewModel, EventsOfItsOperations) {
    CardViewModel model(Testing::LargeCard());
    std::vector<std::string> raised;
    std::vector<Core::EventConnection> handlers;
    handlers.push_back(model.CardStateUpdated().Connect([&] { raised.push_back("state"); }));
    handlers.push_back(model.CardBadBingoDenied().Connect([&] { raised.push_back("denied"); }));
    handlers.push_back(model.EnteredWaitingState().Connect([&] { raised.push_back("waiting"); }));
    handlers.push_back(model.CardPlaceUpdated().Connect(
        [&](int place) { raised.push_back("place " + std::to_string(place)); }));
    handlers.push_back(model.CardPrizeUpdated().Connect(
        [&](int coins) { raised.push_back("prize " + std::to_string(coins)); }));
    handlers.push_back(
        model.ColumnUpdated().Connect([&](int cell) { raised.push_back("column " + std::to_string(cell)); }));
    handlers.push_back(
        model.CellUpdated().Connect([&](int cell) { raised.push_back("cell " + std::to_string(cell)); }));

    model.UpdateCardState();
    model.DenyBadBingo();
    model.SetWaitingForServerResponse();
    model.SetCardPlace(0);
    // Setting the same place again raises the event again: the setter does not hold back an
    // unchanged value.
    model.SetCardPlace(0);
    model.SetCardJackpotCoinsWon(300);
    model.UpdateColumn(7);
    model.UpdateCell(8);
    // Plain setters raise nothing.
    model.SetCardState(Api::bingo);
    model.SetMultiplier(2);
    model.SetIsLocked(true);

    EXPECT_EQ(raised, (std::vector<std::string>{"state", "denied", "waiting", "place 0", "place 0",
                                                "prize 300", "column 7", "cell 8"}));
    EXPECT_EQ(model.CardJackpotCoinsWon(), 300);
}

// ClaimPrizes completes when the stream returned by its handler does. Without a handler there is
// nothing to wait for, so completion comes inside Subscribe.
TEST(CardViewModel, ClaimPrizesWaitsForEveryHandler) {
    Core::TestDriver driver;
    CardViewModel model(Testing::LargeCard());
    bool done = false;
    const Rx::Disposable atOnce = model.ClaimPrizes(3).Subscribe([] {}, [&] { done = true; });
    EXPECT_TRUE(done) << "no handler: complete at once";

    Rx::Subject<Rx::Unit> animation;
    std::vector<int> cells;
    const Rx::Disposable handler = model.PrizesClaimedAsync().Subscribe([&](int cell) {
        cells.push_back(cell);
        return animation.AsObservable();
    });
    done = false;
    const Rx::Disposable claim = model.ClaimPrizes(6).Subscribe([] {}, [&] { done = true; });
    EXPECT_EQ(cells, std::vector<int>{6});
    EXPECT_FALSE(done);
    animation.OnNext(Rx::Unit());
    animation.OnCompleted();
    EXPECT_TRUE(done);
    handler.Dispose();
}

TEST(CardViewModel, AnimateItemOnCellRedrawsTheCellAtEachValue) {
    Core::TestDriver driver;
    CardViewModel model(Testing::LargeCard());
    std::vector<int> redrawn;
    const Core::EventConnection redraws =
        model.CellUpdated().Connect([&](int cell) { redrawn.push_back(cell); });
    std::vector<Api::ItemId> items;
    const Rx::Disposable handler = model.AnimateItemOnCellAsync().Subscribe([&](int, Api::ItemId item) {
        items.push_back(item);
        return Rx::Observable<>::ReturnUnit();
    });
    bool done = false;
    const Rx::Disposable animation =
        model.AnimateItemOnCell(11, Api::DoubleDaubBooster).Subscribe([] {}, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(items, std::vector<Api::ItemId>{Api::DoubleDaubBooster});
    EXPECT_EQ(redrawn, std::vector<int>{11});
    handler.Dispose();
}

// Records the time left at every CardStateUpdated, with the clock's time since the start.
class BadBingoCountdown : public ::testing::Test {
protected:
    // This recorder is the first handler on the event. It reads the time left through the model
    // pointer, so the model has to exist whenever the event reaches it.
    BadBingoCountdown() {
        card->set_card_state(Api::bad_bingo);
        model = std::make_unique<CardViewModel>(card);
        handlers.push_back(model->CardStateUpdated().Connect([this] {
            ticks.push_back({Elapsed(), model->BingoTimeout().TotalSeconds()});
        }));
    }

    double Elapsed() { return (driver.Clock().Elapsed() - start).TotalSeconds(); }
    // Time on whole frames: the countdown ticks at its seconds give or take a frame.
    void RunFor(double seconds) { driver.RunFor(TimeSpan::FromSeconds(seconds)); }

    struct Tick {
        double at;
        double left;
    };
    // The ASSERT leaves only this helper, before the loop could read past expected. Tick times may
    // be off by 0.02 s because of the frame, but the time left drops in whole seconds and has to
    // match exactly.
    void ExpectTicks(const std::vector<std::pair<double, double>>& expected) {
        ASSERT_EQ(ticks.size(), expected.size());
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_NEAR(ticks[i].at, expected[i].first, 0.02) << "tick " << i;
            EXPECT_EQ(ticks[i].left, expected[i].second) << "tick " << i;
        }
    }

    // Order matters: start reads the driver's clock, so the driver comes first. Destruction runs
    // backwards, so handlers go before ticks and the model, and the driver outlives them all.
    Core::TestDriver driver;
    TimeSpan start = driver.Clock().Elapsed();
    std::shared_ptr<Api::Card> card = std::make_shared<Api::Card>(Testing::LargeCard());
    std::unique_ptr<CardViewModel> model;
    std::vector<Tick> ticks;
    std::vector<Core::EventConnection> handlers;
    int timeouts = 0;
};

TEST_F(BadBingoCountdown, TicksEverySecondThenUnlocks) {
    // SetBingoTimeout raises the event at once with the full time and then at each second, so
    // three seconds make four ticks: 3, 2, 1, 0. The state is already playable when the callback
    // runs.
    model->SetBingoTimeout(TimeSpan::FromSeconds(3), [this] {
        EXPECT_EQ(model->CardState(), Api::playable);
        ++timeouts;
    });
    RunFor(2.5);
    EXPECT_EQ(model->CardState(), Api::bad_bingo);
    RunFor(3);
    ExpectTicks({{0, 3}, {1, 2}, {2, 1}, {3, 0}});
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(card->card_state(), Api::playable);
}

TEST_F(BadBingoCountdown, ASecondCallReplacesTheFirst) {
    // The replaced callback adds 100, so a run of it could not be mistaken for the second
    // callback's 1.
    model->SetBingoTimeout(TimeSpan::FromSeconds(3), [this] { timeouts += 100; });
    RunFor(1.5);
    model->SetBingoTimeout(TimeSpan::FromSeconds(2), [this] { ++timeouts; });
    RunFor(4);
    // The new countdown runs from its own start at 1.5 s, not on the old one's seconds: ticks fall
    // at 1.5, 2.5 and 3.5, and the old ones due at 2 and 3 are absent.
    ExpectTicks({{0, 3}, {1, 2}, {1.5, 2}, {2.5, 1}, {3.5, 0}});
    EXPECT_EQ(timeouts, 1);
}

TEST_F(BadBingoCountdown, DisposeStopsItWhereItIs) {
    model->SetBingoTimeout(TimeSpan::FromSeconds(3), [this] { ++timeouts; });
    RunFor(1.5);
    model->Dispose();
    RunFor(5);
    ExpectTicks({{0, 3}, {1, 2}});
    EXPECT_EQ(model->CardState(), Api::bad_bingo);
    EXPECT_EQ(model->BingoTimeout(), TimeSpan::FromSeconds(2));
    EXPECT_EQ(timeouts, 0);
}

TEST_F(BadBingoCountdown, AModelDestroyedByAHandlerStopsTicking) {
    model->SetBingoTimeout(TimeSpan::FromSeconds(3), [this] { ++timeouts; });
    // Connected after the fixture's recorder, so the tick with 1 second left is recorded before
    // the model goes: 3, 2 and 1 are the three ticks. The model is destroyed inside its own event,
    // and the seconds that follow must not touch it.
    handlers.push_back(model->CardStateUpdated().Connect([this] {
        if (model->BingoTimeout() == TimeSpan::FromSeconds(1)) {
            model.reset();
        }
    }));
    RunFor(5);
    EXPECT_EQ(model, nullptr);
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_EQ(timeouts, 0);
}

TEST_F(BadBingoCountdown, RunsOnTheGameClock) {
    model->SetBingoTimeout(TimeSpan::FromSeconds(1), [this] { ++timeouts; });
    // With the time scale at 0 the driver still runs 3 s but the countdown stands still, so one
    // second of it does not pass.
    driver.Loop().SetTimeScale(0);
    RunFor(3);
    EXPECT_EQ(timeouts, 0);
    driver.Loop().SetTimeScale(1);
    RunFor(1.1);
    EXPECT_EQ(timeouts, 1);
}

}  // namespace
}  // namespace Tovak::BingoClient
