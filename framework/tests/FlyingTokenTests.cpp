/*
 * Runs volleys of flying tokens and checks what they credit, where they land and what they leave
 * behind. A currency is credited in full when its volley starts; the tokens then leave the pool
 * one after the other, and each landing raises the target's amount by its share. Volleys take
 * turns, which is why the tests run the driver for exact times between their checks. Later tests
 * take single parts on their own: a target, a pooled token, the flight curve and the icon
 * components. TearDown checks after each test that no token is still out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/flyingtokens/AutoDaubFlyingTokenTargetView.h"
#include "framework/flyingtokens/IconFlightStaticAnimation.h"
#include "framework/flyingtokens/IconSnap.h"
#include "framework/tests/FlyingTokenFixture.h"
#include "framework/tests/LogFixture.h"
#include "platform/core/TimeSpan.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Framework {
namespace {

using Api::ItemId;
using Core::TimeSpan;
using ::testing::ElementsAre;

// A target that keeps the amount added by each landing.
class CountingTarget final : public FlyingTokenTargetView {
public:
    // The argument is the new total and not one token's share, so the difference has to be taken
    // before the base class stores it; afterwards it would be 0. Totals of 200, 400, 600, 800 and
    // 1001 give landings of 200, 200, 200, 200 and 201.
    void SetAmount(std::int64_t amount) override {
        landings.push_back(amount - Amount());
        FlyingTokenTargetView::SetAmount(amount);
    }
    std::vector<std::int64_t> landings;
};

class FlyingTokenTest : public Testing::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        // Keeps the log lines in memory, so that a test can look for an error or for its absence.
        memory = ConfigureMemory();
    }
    // A test without a pool counts as having no token out. The others have to run the driver until
    // their last token has landed, or return the token by hand, before they end.
    void TearDown() override {
        // Nothing of a volley outlives the test: no token out of the pool, no volley left.
        EXPECT_EQ(f.pool ? f.pool->NumActive() : 0, 0);
        LogTest::TearDown();
    }

    // The counter starts hidden, so a test that finds it active knows that a volley holds it. It
    // is its own flight target: the tokens head for the transform of the object it sits on.
    CountingTarget& AddCounter(const std::string& name, Engine::Vector3 at) {
        Engine::SceneObject& object = f.scene.CreateObject(name);
        object.Transform().SetPosition(at);
        auto& target = object.AddComponent<CountingTarget>();
        target._target = &object.Transform();
        target._camera = f.camera;
        target.AudioService = f.audio;
        object.SetActive(false);
        return target;
    }

    // The volley starts, or queues behind an earlier one, inside this call and not on subscribing.
    // The returned stream fires when the last token has been launched, not when it lands. With
    // tokens at 0 the service works out the number from the item and the amount.
    Rx::Observable<Rx::Unit> Send(ItemId item, int amount, int tokens = 0, float spawnDelay = 0.1f,
                                  float nextVolleyDelay = 0) {
        return f.service.SendItemTokenVolley(item, f.Screen({0, -4, 0}), amount, tokens, 0.4f, spawnDelay,
                                             nextVolleyDelay, 0, 0);
    }

    void Run(double seconds) { f.driver.RunFor(TimeSpan::FromSeconds(seconds), 100); }

    // The coins' and the credits' counters as the service's targets, the service started.
    struct Counters {
        CountingTarget& coins;
        CountingTarget& credits;
    };
    // The counters live in f.scene, so the references in the returned struct stay valid after the
    // call, also when a test unpacks them with a structured binding.
    Counters StartWithCoinsAndCredits() {
        CountingTarget& coins = AddCounter("Coins", {-3, 8, 0});
        CountingTarget& credits = AddCounter("Credits", {3, 8, 0});
        f.service._coins = &coins;
        f.service._bingoCredits = &credits;
        f.Start();
        return {coins, credits};
    }

    std::shared_ptr<Logging::MemoryAppender> memory;
    Testing::FlyingTokenFixture f;
};

// 1001 coins are one more than 4 x 250 and so need a fifth token. 1001 / 5 = 200 for each, and the
// last one also takes the 1 left over.
TEST_F(FlyingTokenTest, CoinsSplitOverTheirTokensAndCreditOnceAtTheStart) {
    CountingTarget& coins = AddCounter("Coins", {-3, 8, 0});
    f.service._coins = &coins;
    f.Start();
    // Taken before the send, so that the comparison at the end shows what the volley alone has
    // left behind.
    const std::size_t disposeList = f.service.DisposeWithService->Count();

    Rx::Testing::Recorder<Rx::Unit> departed;
    Rx::Disposable watch = departed.Watch(Send(ItemId::Coins, 1001));
    // The whole amount is credited before any token has landed. The landings only move the
    // counter, which is why this size is still 1 at the end.
    EXPECT_EQ(f.inventory->sourcedCurrencies.size(), 1u);
    EXPECT_EQ(f.inventory->sourcedCurrencies[0].amount, 1001);
    EXPECT_TRUE(coins.Object().ActiveSelf());
    EXPECT_EQ(f.pool->NumActive(), 1);

    // Launches at 0, 0.1, 0.2, 0.3 and 0.4 s: the stream fires with the fifth.
    Run(0.35);
    EXPECT_TRUE(departed.values.empty());
    EXPECT_EQ(f.pool->NumActive(), 4);
    // At 0.41 s the fifth token is out and the stream has fired, while the first token is not back
    // in the pool yet.
    Run(0.06);
    EXPECT_EQ(departed.values.size(), 1u);
    EXPECT_EQ(departed.completions, 1);
    EXPECT_EQ(f.pool->NumActive(), 5);

    Run(3);
    EXPECT_THAT(coins.landings, ElementsAre(200, 200, 200, 200, 201));
    EXPECT_EQ(coins.Amount(), 1001);
    EXPECT_EQ(f.inventory->sourcedCurrencies.size(), 1u);
    EXPECT_EQ(f.pool->NumActive(), 0);
    EXPECT_EQ(f.service.VolleyCount(), 0u);
    // The finished volley leaves nothing on the service's lists.
    EXPECT_EQ(f.service.RunningSubscriptionCount(), 0u);
    EXPECT_EQ(f.service.DisposeWithService->Count(), disposeList);
    EXPECT_FALSE(coins.Object().ActiveSelf());
    EXPECT_EQ(f.images->lastItem, ItemId::Coins);
}

// Counts are rounded up and an amount of 0 still gives one token: 1000 coins make 4, 1001 make 5,
// 0 makes 1. The two AutoDaub rows fit one token for every five hours, 24 / 5 = 4.8 giving 5 and
// 168 / 5 = 33.6 giving 34. The 34 also shows that the limit of fifteen is not applied here but
// when a volley is sent.
TEST_F(FlyingTokenTest, TokenCounts) {
    struct Case {
        ItemId item;
        int amount;
        int tokens;
    };
    for (const Case& c :
         {Case{ItemId::Coins, 1000, 4}, Case{ItemId::Coins, 1001, 5}, Case{ItemId::Coins, 0, 1},
          Case{ItemId::BingoCredits, 5, 1}, Case{ItemId::BingoCredits, 25, 3}, Case{ItemId::Xp, 31, 2},
          Case{ItemId::AutoDaubBooster24, 1, 5}, Case{ItemId::AutoDaubBooster168, 1, 34},
          Case{ItemId::LeaguePoints, 1, 4}, Case{ItemId::LuckyCoins, 51, 2},
          Case{ItemId::DoubleDaubBooster, 3, 3}, Case{ItemId::GoldenBallTokens, 7, 7},
          Case{ItemId::LuckyRocketBooster, 9, 1}, Case{ItemId::Gift, 3, 1}}) {
        EXPECT_EQ(FlyingTokenService::CalculateTokenAmount(c.item, c.amount), c.tokens)
            << Api::ItemId_Name(c.item) << " " << c.amount;
    }
    // Variants of an item are folded into one kind, which then shares a target and an icon. An
    // item without such a kind, like the coins, comes back unchanged.
    EXPECT_EQ(FlyingTokenService::CombineItemByType(ItemId::HeartGift), ItemId::Gift);
    EXPECT_EQ(FlyingTokenService::CombineItemByType(ItemId::PlayerFrameGold), ItemId::PlayerFrame);
    EXPECT_EQ(FlyingTokenService::CombineItemByType(ItemId::Frame), ItemId::PlayerFrame);
    EXPECT_EQ(FlyingTokenService::CombineItemByType(ItemId::Coins), ItemId::Coins);
}

TEST_F(FlyingTokenTest, AtMostFifteenTokensAndTheLastTakesTheRest) {
    CountingTarget& coins = AddCounter("Coins", {-3, 8, 0});
    f.service._coins = &coins;
    f.Start();
    // A spawn delay of 0 launches the whole volley inside the call, so the pool can be counted
    // before the driver runs. 10000 coins would make 40 tokens and are cut to 15: 10000 / 15 = 666
    // each, and the last carries 10000 - 14 x 666 = 676.
    Rx::Disposable first = Send(ItemId::Coins, 10000, 0, 0).Subscribe();
    EXPECT_EQ(f.pool->NumActive(), 15);
    Run(3);
    ASSERT_EQ(coins.landings.size(), 15u);
    EXPECT_EQ(coins.landings.front(), 666);
    EXPECT_EQ(coins.landings.back(), 676);
    EXPECT_EQ(coins.Amount(), 10000);

    // Asking for 40 tokens outright meets the same limit. By the same split 14 tokens carry 40 /
    // 15 = 2 and the last one 40 - 28 = 12.
    Rx::Disposable second = Send(ItemId::Coins, 40, 40, 0).Subscribe();
    EXPECT_EQ(f.pool->NumActive(), 15);
    Run(3);
    EXPECT_EQ(coins.Amount(), 10040);
}

TEST_F(FlyingTokenTest, VolleysTakeTurnsAndSpeedUpReleasesTheWaiting) {
    auto [coins, credits] = StartWithCoinsAndCredits();

    // 3 coin tokens launched at 0, 0.1 and 0.2 s; the credits wait until 0.2 + 0.3 s.
    Rx::Disposable first = Send(ItemId::Coins, 750, 0, 0.1f, 0.3f).Subscribe();
    Rx::Disposable second = Send(ItemId::BingoCredits, 30, 0, 0.1f, 0).Subscribe();
    // A waiting volley has had no effect yet: its amount is not credited and its counter is still
    // hidden.
    EXPECT_EQ(f.inventory->sourcedCurrencies.size(), 1u);
    EXPECT_FALSE(credits.Object().ActiveSelf());
    // 0.45 s is just short of the credits' turn at 0.5 s; the next run goes to 0.55 s, just past
    // it.
    Run(0.45);
    EXPECT_EQ(f.inventory->sourcedCurrencies.size(), 1u);
    Run(0.1);
    ASSERT_EQ(f.inventory->sourcedCurrencies.size(), 2u);
    EXPECT_EQ(f.inventory->sourcedCurrencies[1].item, ItemId::BingoCredits);
    Run(3);
    EXPECT_EQ(coins.Amount(), 750);
    EXPECT_EQ(credits.Amount(), 30);

    // A waiting volley starts at once on a speed-up, all its tokens together and without burst.
    Rx::Disposable third = Send(ItemId::Coins, 1000, 0, 0.1f, 0.3f).Subscribe();
    Rx::Disposable fourth =
        f.service
            .SendItemTokenVolley(ItemId::BingoCredits, f.Screen({0, -4, 0}), 40, 0, 0.4f, 0.1f, 0, 2, 0.5f)
            .Subscribe();
    // The first of the coins' 4 tokens is already out and counted here. The speed-up then adds the
    // 3 that were still to come and the 4 tokens of the waiting credits.
    const int out = f.pool->NumActive();
    f.service.SpeedUp(0.2f);
    EXPECT_EQ(f.pool->NumActive(), out + 3 + 4);
    EXPECT_THAT(f.collectionBar->speedUps, ElementsAre(2.0f));
    // After SpeedUp(0.2f) everything has landed within 0.25 s. The counters still hold the earlier
    // volleys, so they reach 750 + 1000 = 1750 and 30 + 40 = 70.
    Run(0.25);
    EXPECT_EQ(coins.Amount(), 1750);
    EXPECT_EQ(credits.Amount(), 70);
    Run(2);
    EXPECT_EQ(f.service.RunningSubscriptionCount(), 0u);
}

// The overlay's context ending mid-flight (a restart) disposes the service with a volley in the air and one
// waiting for its turn: the waiting one is never sent (nothing spawns from the disposed pool, nothing more is
// credited) and the service's disposal runs to its end.
TEST_F(FlyingTokenTest, DisposingTheServiceMidFlightSendsNoWaitingVolley) {
    StartWithCoinsAndCredits();
    Rx::Disposable first = Send(ItemId::Coins, 750, 0, 0.1f, 0.3f).Subscribe();
    Rx::Disposable second = Send(ItemId::BingoCredits, 30, 0, 0.1f, 0).Subscribe();
    // At 0.15 s two of the three coin tokens have been launched, and the credits have another 0.35
    // s to wait.
    Run(0.15);
    ASSERT_EQ(f.inventory->sourcedCurrencies.size(), 1u);
    // Ends the context while the fixture still reaches the service, so its counts can be read
    // below.
    f.context.reset();
    // Goes well past 0.5 s, when the credits would have had their turn.
    Run(1);
    EXPECT_EQ(f.inventory->sourcedCurrencies.size(), 1u) << "the waiting volley was never sent";
    EXPECT_THAT(memory->Texts(), ::testing::Not(::testing::Contains(::testing::HasSubstr("ERROR"))));
    EXPECT_EQ(f.service.RunningSubscriptionCount(), 0u);
}

TEST_F(FlyingTokenTest, MissingTargetStillCreditsAndAnEarlierDepartureIsReported) {
    // Started without any target. The credit must not depend on the animation, so the 500 coins
    // are booked all the same, and the stream fires at once so that a caller waiting for the
    // departure is not held up.
    f.Start();
    Rx::Testing::Recorder<Rx::Unit> skipped;
    Rx::Disposable watch = skipped.Watch(Send(ItemId::Coins, 500));
    EXPECT_EQ(skipped.values.size(), 1u);
    ASSERT_EQ(f.inventory->sourcedCurrencies.size(), 1u);
    EXPECT_EQ(f.inventory->sourcedCurrencies[0].amount, 500);
    EXPECT_THAT(
        memory->Texts(),
        ::testing::Contains("ERROR|default|Cannot find Animation Target for Coins, flying tokens skipped"));
    // League points without a leaderboard icon are skipped the same way, and not credited (not a currency).
    Rx::Disposable league = Send(ItemId::LeaguePoints, 5).Subscribe();
    EXPECT_EQ(f.league->positionFixes, 1);
    EXPECT_EQ(f.inventory->sourcedCurrencies.size(), 1u);

    // All tokens launched inside the call: the stream subscribed afterwards still fires.
    CountingTarget& coins = AddCounter("Coins", {-3, 8, 0});
    // The field is read when a volley is sent, so a target set after Start() serves the next send.
    f.service._coins = &coins;
    Rx::Testing::Recorder<Rx::Unit> departed;
    Rx::Observable<Rx::Unit> stream = Send(ItemId::Coins, 1000, 0, 0);
    Rx::Disposable late = departed.Watch(stream);
    EXPECT_EQ(departed.values.size(), 1u);
    Run(3);
    EXPECT_EQ(coins.Amount(), 1000);
}

// The target follows from the item and the application's state. The first volley keeps the lobby's
// counter although the state changes to Game before its tokens have landed.
TEST_F(FlyingTokenTest, TargetsByItemAndState) {
    CountingTarget& lobby = AddCounter("DiveVodedLobby", {2, 8, 0});
    CountingTarget& room = AddCounter("DiveVodedRoom", {4, 8, 0});
    CountingTarget& gift = AddCounter("Gift", {-4, 8, 0});
    f.service._diveVodedLobby = &lobby;
    f.service._diveVodedRoom = &room;
    f.service._gift = &gift;
    f.Start();
    f.application->state = ApplicationState::Lobby;
    Rx::Disposable one = Send(ItemId::DiveVoded, 10).Subscribe();
    f.application->state = ApplicationState::Game;
    Rx::Disposable two = Send(ItemId::DiveVoded, 20).Subscribe();
    // HeartGift is folded into Gift, so it lands on the gift target and its icon is asked for as
    // Gift.
    Rx::Disposable three = Send(ItemId::HeartGift, 1).Subscribe();
    Run(5);
    EXPECT_EQ(lobby.Amount(), 10);
    EXPECT_EQ(room.Amount(), 20);
    EXPECT_EQ(gift.Amount(), 1);
    EXPECT_EQ(f.images->lastItem, ItemId::Gift);
    ASSERT_EQ(f.inventory->sourcedCurrencies.size(), 2u);  // the gift is not credited here

    // A registered target replaces an earlier one.
    CountingTarget& eventTokens = AddCounter("Partners", {0, 8, 0});
    // What is registered is the scene object; the landings reach the target component that sits on
    // it.
    f.service.SetAnimationTarget(ItemId::Pack, eventTokens.Object());
    Rx::Disposable four = Send(ItemId::Pack, 3).Subscribe();
    Run(3);
    EXPECT_EQ(eventTokens.Amount(), 3);
}

// The collection events' items have fixed targets in the overlay; without one they land on the target that
// the event's bar registered, and the fixed one wins when both are there.
TEST_F(FlyingTokenTest, EventItemsLandOnTheRegisteredTargetWhenNoFixedOneIsSet) {
    CountingTarget& items = AddCounter("ItemBar", {2, -6, 0});
    CountingTarget& animals = AddCounter("AnimalBar", {-2, -6, 0});
    f.Start();
    f.service.SetAnimationTarget(ItemId::EventItem, items.Object());
    f.service.SetAnimationTarget(ItemId::AnimalQuestItem, animals.Object());
    Rx::Disposable one = Send(ItemId::EventItem, 2).Subscribe();
    Rx::Disposable two = Send(ItemId::AnimalQuestItem, 1).Subscribe();
    Run(3);
    EXPECT_EQ(items.Amount(), 2);
    EXPECT_EQ(animals.Amount(), 1);
    // A registered target has to count as found. Otherwise the volley would be skipped with this
    // message and the counters would stay at 0.
    EXPECT_THAT(memory->Texts(), ::testing::Not(::testing::Contains(::testing::HasSubstr("Cannot find"))));

    CountingTarget& overlay = AddCounter("OverlayItemIcon", {0, 8, 0});
    // Set while the item bar is still registered for the same item. The bar staying at 2 shows
    // that the token went to one target and not to both.
    f.service._itemCollectionEventIcon = &overlay;
    Rx::Disposable three = Send(ItemId::EventItem, 1).Subscribe();
    Run(3);
    EXPECT_EQ(overlay.Amount(), 1);
    EXPECT_EQ(items.Amount(), 2);
}

// Holds are counted, so two volleys can share a counter and it is hidden only by the last release.
// One release too many leaves the count at 0 and not at -1, which would swallow the next hold.
TEST_F(FlyingTokenTest, TargetHoldsAndPulse) {
    FlyingTokenTargetView& target = f.AddTarget("Coins", {0, 8, 0});
    target.Retain(ItemId::Coins);
    target.Retain(ItemId::Coins);
    target.Release();
    EXPECT_TRUE(target.Object().ActiveSelf());
    target.Release();
    EXPECT_FALSE(target.Object().ActiveSelf());
    target.Release();
    EXPECT_EQ(target.Usage(), 0);

    // Without an animator the pulse is at once; with the flying state active too, no trigger is set.
    target.Object().SetActive(true);
    auto& animator = target.Object().AddComponent<Engine::Animator>(Testing::CounterPulse());
    target._animator = &animator;
    Engine::SceneObject& flying = target.Object().CreateChild("Flying");
    target._flyingState = &flying;
    Rx::Testing::Recorder<Rx::Unit> pulse;
    Rx::Disposable watch = pulse.Watch(target.Highlight(true));
    EXPECT_EQ(pulse.values.size(), 1u);
    EXPECT_FALSE(animator.GetBool("Update"));
    EXPECT_THAT(f.audio->calls, ElementsAre("PlaySound(TopHudLanding, 0, 1)"));

    // With the flying state inactive the animator gets its Update flag, and the stream fires some
    // time later, within 0.11 s, instead of inside the call.
    flying.SetActive(false);
    Rx::Testing::Recorder<Rx::Unit> shown;
    Rx::Disposable second = shown.Watch(target.Highlight(false));
    EXPECT_TRUE(animator.GetBool("Update"));
    EXPECT_TRUE(shown.values.empty());
    Run(0.11);
    EXPECT_EQ(shown.values.size(), 1u);
}

TEST_F(FlyingTokenTest, ReaimedTokenFliesTheRestInItsShare) {
    f.Start();
    // Taken straight from the pool, so no volley will return it. The test has to hand it back
    // itself, or TearDown finds it still out.
    std::shared_ptr<FlyingTokenView> token = f.pool->Spawn();
    token->FlyToTarget({0, 0, 0}, {4, 0, 0}, 1.0f, true);
    // Puts the icon 3 units along a flight of 4. The 1 unit left is a quarter of the way, so 0.25
    // s remain of a full second.
    token->_iconFlightTween->GetTransform().SetPosition({3, 0, 0});
    EXPECT_FLOAT_EQ(token->RemainingDuration(1.0f), 0.25f);
    Rx::Testing::Recorder<Rx::Unit> landed;
    Rx::Disposable watch = landed.Watch(token->TokenLandedObservable());
    // This form names no points: the token keeps its earlier target and flies on from where it is.
    // It is still in the air after 0.2 s and has landed after 0.27 s.
    token->FlyToTarget(1.0f, true);
    Run(0.2);
    EXPECT_TRUE(landed.values.empty());
    Run(0.07);
    EXPECT_EQ(landed.values.size(), 1u);

    // The same point as start and end: no time at all.
    token->FlyToTarget({1, 1, 0}, {1, 1, 0}, 1.0f, true);
    // The whole distance is 0 here, so a plain share would be 0 / 0. The result has to be exactly
    // 0 and not NaN.
    EXPECT_EQ(token->RemainingDuration(1.0f), 0.0f);
    f.pool->Return(token);
    // Returning null is answered with a log entry and must not end the test.
    f.pool->Return(nullptr);
    EXPECT_THAT(memory->Texts(), ::testing::Contains("ERROR|default|Trying to despawn null item"));
}

// For a flight from (0, 0, 0) to (4, 0, 0) the middle is (2, 0, 0); 2 units along N = (0, -1, 0)
// move it to (2, -2, 0).
TEST_F(FlyingTokenTest, ArcAndFollowGeometry) {
    // Offset -2 without randomising pushes the middle 2 units to N's positive side.
    Engine::SceneObject& icon = f.scene.CreateObject("Icon");
    auto& flight = icon.AddComponent<IconFlightTween>();
    flight._movementSettings.Offset = -2;
    EXPECT_FLOAT_EQ(flight.ArcOffset(), 2);
    // A flight along +x: N = (1, 0, 0) x (0, 0, 1) = (0, -1, 0).
    EXPECT_EQ(IconFlightTween::MiddlePoint({0, 0, 0}, {0, 0, 0}, {4, 0, 0}, 2), Engine::Vector3(2, -2, 0));

    // The follow flight ends on the moving object's final x and y, at the icon's own depth.
    icon.Transform().SetPosition({0, 0, 5});
    Engine::SceneObject& moving = f.scene.CreateObject("Moving");
    moving.Transform().SetPosition({1, 1, 0});
    flight._movementSettings.EaseType = Tween::Ease::Linear;
    Rx::Testing::Recorder<Rx::Unit> arrived;
    Rx::Disposable watch = arrived.Watch(flight.AnimateTo(moving.Transform(), 0.5f, false));
    Run(0.25);
    // The target moves halfway through the flight. A flight that had read its place only at the
    // start would end on (1, 1, 5) instead of (3, -2, 5).
    moving.Transform().SetPosition({3, -2, 0});
    Run(0.3);
    EXPECT_EQ(arrived.values.size(), 1u);
    EXPECT_EQ(icon.Transform().Position(), Engine::Vector3(3, -2, 5));
}

// SnapTo keeps the offset between icon and cell at that moment, here (1, 1, 0). The icon is then
// placed at the cell plus this offset, so a cell at (5, 0, 0) puts it at (6, 1, 0).
TEST_F(FlyingTokenTest, SnappedIconFollowsAfterLateUpdateWhileEnabled) {
    Engine::SceneObject& cell = f.scene.CreateObject("Cell");
    Engine::SceneObject& icon = f.scene.CreateObject("Booster");
    icon.Transform().SetPosition({1, 1, 0});
    auto& snap = icon.AddComponent<IconSnap>();
    snap.SnapTo(cell.Transform());
    cell.Transform().SetPosition({5, 0, 0});
    f.driver.Step();
    EXPECT_EQ(icon.Transform().Position(), Engine::Vector3(6, 1, 0));

    // While disabled, the icon misses the cell's move. Enabled again, it is placed from the cell
    // and the offset kept by SnapTo, not from where it was left.
    snap.SetEnabled(false);
    cell.Transform().SetPosition({0, 0, 0});
    f.driver.Step();
    EXPECT_EQ(icon.Transform().Position(), Engine::Vector3(6, 1, 0));
    snap.SetEnabled(true);
    f.driver.Step();
    EXPECT_EQ(icon.Transform().Position(), Engine::Vector3(1, 1, 0));

    // Free ends the link although the component stays enabled, so the icon keeps its last place
    // when the cell moves on.
    snap.Free();
    cell.Transform().SetPosition({3, 3, 0});
    f.driver.Step();
    EXPECT_EQ(icon.Transform().Position(), Engine::Vector3(1, 1, 0));
}

TEST_F(FlyingTokenTest, StaticIconFliesToItsTargetAndReturns) {
    Engine::SceneObject& target = f.scene.CreateObject("Target");
    target.Transform().SetPosition({4, 2, 0});
    Engine::SceneObject& icon = f.scene.CreateObject("Icon");
    auto& flight = icon.AddComponent<IconFlightTween>();
    flight._movementSettings.EaseType = Tween::Ease::Linear;
    auto& animation = icon.AddComponent<IconFlightStaticAnimation>();
    animation._targetTransform = &target.Transform();
    animation._duration = 0.3f;
    Rx::Testing::Recorder<Rx::Unit> arrived;
    Rx::Disposable watch = arrived.Watch(animation.Animate());
    // At 0.2 of 0.3 s the icon is two thirds through its time. On a straight line x would be about
    // 2.67; the bound of 1 leaves room for an arc.
    Run(0.2);
    EXPECT_TRUE(arrived.values.empty());
    EXPECT_GT(icon.Transform().Position().x, 1);
    Run(0.15);
    EXPECT_EQ(arrived.values.size(), 1u);
    EXPECT_EQ(arrived.completions, 1);
    EXPECT_EQ(icon.Transform().Position(), Engine::Vector3(0, 0, 0));  // back in its place
}

// The 30 h left already include the reward's 24 h, so the timer starts at 30 - 24 = 6 h. The
// landing then brings it up to the full 30 h.
TEST_F(FlyingTokenTest, AutoDaubTimerCountsTheRewardedHours) {
    Engine::SceneObject& object = f.scene.CreateObject("AutoDaub");
    auto& timer = object.AddComponent<AutoDaubFlyingTokenTargetView>();
    timer.Init(f.inventory);
    f.inventory->autoDaubExpireTime = TimeSpan::FromHours(30);
    timer.UpdateInitialValue(24);
    EXPECT_EQ(timer.TimeLeft(), TimeSpan::FromHours(6));
    timer.SetAmount(1);
    EXPECT_EQ(timer.TimeLeft(), TimeSpan::FromHours(30));
}

}  // namespace
}  // namespace Tovak::Framework
