/*
 * Follows a booster from the first called number through filling, applying, landing and cooldown,
 * and checks the cases that refuse or cut short that path. Tests feed the faked engine and the
 * guide, then read the meter's state, the tokens in flight and the calls logged by the fakes. The
 * reply to an apply is raised by hand, which lets a test hold tokens in the air as long as it
 * likes. Engine values have to be set before the signal that announces them, because the views
 * read them when it arrives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bingo/views/tests/BoostersFixture.h"
#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/testing/Near.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::BingoClient {
namespace {

using Api::ItemId;
using Core::TimeSpan;
using Engine::Testing::Near;
using MeterState = BoosterMeterViewState;

int Count(const std::vector<std::string>& lines, const std::string& line) {
    // Matches whole lines, arguments included, so the same call with other arguments isn't
    // counted.
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

struct BoostersViewTests : ::testing::Test, Testing::BoostersFixture {
    int Applies() const { return Count(*boosters->calls, "ApplyBooster"); }
    std::vector<std::string> Landings() const {
        std::vector<std::string> landed;
        for (const std::string& call : *boosters->calls) {
            // rfind from position 0 can match only at the start, so this is a prefix test. The
            // full text is kept in call order, which lets tests check cards, cells and sequence at
            // once.
            if (call.rfind("AnimateItemOnCell", 0) == 0) {
                landed.push_back(call);
            }
        }
        return landed;
    }
};

TEST_F(BoostersViewTests, FillsWithDaubsTurnsReadyAndAppliesWithTokensThatLandAndCoolDown) {
    StartPanel();
    NextBooster(ItemId::InstantWinBooster);
    EXPECT_EQ(State(), MeterState::Hidden) << "no number called yet";

    CallBall(1);
    f.driver.Step();
    EXPECT_EQ(State(), MeterState::Active);
    EXPECT_TRUE(Near(CooldownCutoff(), 0));
    // A cutoff of 1 is an empty fill.
    EXPECT_TRUE(Near(ProgressCutoff(), 1));

    // Two of four daubs: the fill animates over 1 s to half, the "progress" flag up meanwhile.
    CountDaub();
    CountDaub();
    Advance(0.5);
    // Halfway through the second the fill is on its way from 0 to 0.5, so the cutoff lies between
    // 0.5 and 1.
    EXPECT_GT(ProgressCutoff(), 0.5f);
    EXPECT_LT(ProgressCutoff(), 1.0f);
    EXPECT_TRUE(Meter()._animator->GetBool("progress"));
    Advance(0.6);
    EXPECT_TRUE(Near(ProgressCutoff(), 0.5f));
    EXPECT_FALSE(Meter()._animator->GetBool("progress"));
    EXPECT_FALSE(Meter()._applyBoosterButton->Object().ActiveSelf()) << "no apply before the fill is full";

    CountDaub();
    CountDaub();
    Advance(1.1);
    EXPECT_EQ(State(), MeterState::BoosterAvailable);
    EXPECT_EQ(Meter()._icon->Sprite(), view->_instantWinBoosterSprite);
    EXPECT_TRUE(Meter()._applyBoosterButton->Object().ActiveSelf());
    // The sound and the analytics event come once for a ready booster, while the guide is told
    // again at further checks.
    EXPECT_EQ(Count(audio->calls, "PlaySound(BoosterReady, 1, 1)"), 1);
    EXPECT_EQ(analytics.Sent(Framework::AnalyticsHook::booster_available).size(), 1u);
    EXPECT_GE(Count(*guide->calls, "PowerUpReady"), 2) << "the guide hears every ready check";

    // The tap: one token per card (an instant win marks one cell), hovering from the anchor to its cards.
    TapApply();
    EXPECT_EQ(State(), MeterState::BoosterApplied);
    EXPECT_EQ(Applies(), 1);
    EXPECT_EQ(Count(audio->calls, "PlaySound(BoosterApplied, 0, 1)"), 1);
    ASSERT_EQ(Tokens().size(), 2u);
    EXPECT_EQ(TokensOn(0), 1);
    EXPECT_EQ(TokensOn(1), 1);
    // Local to the anchor, so zero means the token hasn't left it yet.
    EXPECT_TRUE(Near(Tokens()[0]->GetTransform().LocalPosition(), Engine::Vector3()));
    // The first leg ends on a cell of the token's card 0.6 s after the tap.
    auto onACell = [this] {
        for (int cell = 0; cell < 25; ++cell) {
            if (Near(Tokens()[0]->GetTransform().Position(), CellPosition(0, cell), 0.01f)) {
                return true;
            }
        }
        return false;
    };
    int frames = 0;
    // Bounded at 60 frames so that a token that misses its cell fails the checks below and doesn't
    // hang the test. At sixty frames a second, 0.6 s is 36 frames; 35 to 38 allows for rounding.
    while (!onACell() && frames < 60) {
        f.driver.Step();
        ++frames;
    }
    EXPECT_GE(frames, 35);
    EXPECT_LE(frames, 38);
    Advance(0.3);
    EXPECT_FALSE(onACell()) << "the next leg is under way";

    // The reply marks cell 7 of card 0 only: its token lands, the other card's goes back at once.
    auto effects = Daubs({{cardModels[0]->cardId, {7}}});
    boosters->applyBoosterToCards.Raise(&effects);
    // The apply is over as soon as the reply is handled, even though a token is still on its way
    // down.
    EXPECT_FALSE(view->IsBoosterApplyInProgress());
    ASSERT_EQ(Tokens().size(), 1u);
    // Held by its own pointer, because the token leaves the Tokens() list once it has landed.
    auto token = Tokens()[0];
    EXPECT_TRUE(token->IsLanding());
    const float length = token->LandingLength();
    // Just past the end of the flight: the token is on its cell and the clip is playing, but the
    // cell hasn't been told yet.
    Advance(0.62);
    EXPECT_TRUE(Near(token->GetTransform().Position(), CellPosition(0, 7), 0.02f));
    EXPECT_TRUE(token->_animation->IsPlaying());
    EXPECT_EQ(Count(audio->calls, "PlaySound(BoosterLanding, 0.7, 1)"), 1);
    EXPECT_TRUE(Landings().empty());
    // The cell's animation is asked for at 70 percent of the clip. The 0.02 s left over from the
    // flight carries the clock past that point.
    Advance(0.7 * length);
    EXPECT_EQ(Landings(), std::vector<std::string>{"AnimateItemOnCell(0, 7, 8)"});
    // The other 30 percent of the clip, plus a little so that its end is surely passed.
    Advance(0.3 * length + 0.05);
    EXPECT_TRUE(Tokens().empty()) << "the landing run gave every token back";
    EXPECT_EQ(pool->NumActive(), 0);

    // The engine starts the cooldown: the fill grows every frame, then the meter fills again.
    boosters->daubsDoneForBooster = 0;
    boosters->boosterCoolDownEndTime = f.driver.Clock().UtcNow() + TimeSpan::FromSeconds(10);
    // Raised last: the count and the end time have to be in place when the meter reads them.
    boosters->nextBoosterUpdated.Raise();
    EXPECT_EQ(State(), MeterState::Cooldown);
    EXPECT_TRUE(Near(CooldownCutoff(), 1));
    Advance(5);
    // 5 of 10 seconds gone is half a fill; the wider tolerance covers a frame or so of drift.
    EXPECT_TRUE(Near(CooldownCutoff(), 0.5f, 0.02f));
    // 10.1 s in all, just past the end time. The daub count was reset, so the meter comes back
    // empty.
    Advance(5.1);
    EXPECT_EQ(State(), MeterState::Active);
    EXPECT_TRUE(Near(CooldownCutoff(), 0));
    EXPECT_TRUE(Near(ProgressCutoff(), 1));
}

TEST_F(BoostersViewTests, EachEngineStateHasItsMeterStateAndOnlyTheReadyOneOffersTheApplyButton) {
    StartPanel();
    CallBall(1);
    struct Case {
        BoosterState engine;
        MeterState meter;
    };
    // The last case casts a bare number to the enum, to show that such a value ends up in the same
    // meter state as Available.
    for (const Case& c : {Case{BoosterState::NoBoosters, MeterState::NotEnoughBoosters},
                          Case{BoosterState::Available, MeterState::Active},
                          Case{BoosterState::NoFreeSpace, MeterState::NoFreeSpace},
                          Case{BoosterState::Unavailable, MeterState::BoosterNotAvailable},
                          Case{static_cast<BoosterState>(9), MeterState::Active}}) {
        boosters->boosterState = c.engine;
        inventory->inventoryChanged.Raise();
        f.driver.StepFrames(2);
        EXPECT_EQ(State(), c.meter) << static_cast<int>(c.engine);
        // ActiveSelf is the button's own switch. No daub was counted, so even the Available case
        // has nothing to apply. The store button is checked with ActiveInHierarchy, which also
        // needs its parents to be active.
        EXPECT_FALSE(Meter()._applyBoosterButton->Object().ActiveSelf());
        EXPECT_TRUE(Meter()._openStoreButton->Object().ActiveInHierarchy());
    }
    bingo->roundFinished.Raise();
    EXPECT_EQ(State(), MeterState::Hidden);
}

TEST_F(BoostersViewTests, HiddenAfterMoreThanFourCallsWithoutBingosYetAGuideApplyIsTakenUpToFive) {
    StartPanel(1);
    FillMeter(ItemId::SingleDaubBooster);
    // FillMeter has called the first number, so these four make five.
    for (int number = 2; number <= 5; ++number) {
        CallBall(number);
    }
    bingo->bingoLeft.SetValue(0);
    EXPECT_EQ(State(), MeterState::Hidden) << "five calls and no bingo left";
    // The guide's signal doesn't go through the meter's button, so it can still apply while the
    // meter is hidden.
    guide->powerUpClicked.Raise();
    EXPECT_EQ(Applies(), 1) << "the apply's own limit is more than five calls";

    auto none = IBoostersViewModel::CardEffects();
    // Ends the first apply, so that it can't be what holds back the next one; the sixth call is
    // then the difference.
    boosters->applyBoosterToCards.Raise(&none);
    CallBall(6);
    guide->powerUpClicked.Raise();
    EXPECT_EQ(Applies(), 1) << "six calls: refused";
}

TEST_F(BoostersViewTests, RefusesAnApplyWhileTheFillIsShortOrACooldownRuns) {
    StartPanel(1);
    NextBooster(ItemId::SingleDaubBooster);
    CallBall(1);
    CountDaub();
    Advance(1.1);
    guide->powerUpClicked.Raise();
    // Raises the click signal itself, because the button isn't shown before the fill is full. The
    // apply has to refuse on its own account and not rely on a hidden button.
    Meter()._applyBoosterButton->onClick().Raise();
    EXPECT_EQ(Applies(), 0) << "one daub of four";

    // Changed without a signal, so the meter isn't refreshed and still shows Active. The full
    // count meets one condition of the apply, which leaves the cooldown as the reason for
    // refusing.
    boosters->daubsDoneForBooster = NeededDaubs;
    boosters->boosterCoolDownEndTime = f.driver.Clock().UtcNow() + TimeSpan::FromSeconds(3);
    guide->powerUpClicked.Raise();
    EXPECT_EQ(Applies(), 0) << "a cooldown runs";
    EXPECT_TRUE(Tokens().empty());
    EXPECT_EQ(State(), MeterState::Active) << "a refused tap changes nothing";
}

// The ready ring around the tank is what the guide points at: a tap on the tank's middle, through the
// pointer, applies the booster once it is ready and does nothing while the fill is short.
TEST_F(BoostersViewTests, ATapOnTheTanksReadyRingAppliesTheBoosterAndNothingBeforeItIsReady) {
    // Pointer input needs an event system in the scene. The tests that call Press() on a button go
    // without one.
    f.scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    StartPanel(1);
    NextBooster(ItemId::SingleDaubBooster);
    CallBall(1);
    CountDaub();
    Advance(1.1);
    // Looked up by its path in the hierarchy, so renaming either object makes this null and stops
    // the test at the assert.
    const Engine::SceneObject* tank = Meter().Object().Find("GRP_Content/GRP_Tank");
    ASSERT_NE(tank, nullptr);
    const auto tapTank = [&] {
        const Engine::Vector3 at = screen.camera->WorldToScreenPoint(tank->Transform().Position());
        // A swipe that ends where it starts is a tap. The screen point is worked out anew for each
        // tap, from where the tank is then.
        Swipe({at.x, at.y}, {at.x, at.y}, 0.05);
    };
    tapTank();
    EXPECT_EQ(Applies(), 0) << "one daub of four";

    // Starts at 1 because one daub is counted already, which brings the total to four.
    for (int daub = 1; daub < NeededDaubs; ++daub) {
        CountDaub();
    }
    Advance(1.1);
    ASSERT_EQ(State(), MeterState::BoosterAvailable);
    tapTank();
    EXPECT_EQ(Applies(), 1);
    EXPECT_EQ(State(), MeterState::BoosterApplied);
}

TEST_F(BoostersViewTests, HoversTheSmallerOfTheFreeCellsAndTheBoostersCells) {
    struct Case {
        ItemId item;
        int freeCells;
        int tokens;
    };
    for (const Case& c : {Case{ItemId::DoubleDaubBooster, 1, 1}, Case{ItemId::TripleDaubBooster, 2, 2},
                          Case{ItemId::TripleDaubBooster, 9, 3}, Case{ItemId::CoinBooster, 9, 1}}) {
        // A fresh fixture for each case, started with a single card; the one this test inherits
        // isn't started. Three cells for the triple daub on 2 free ones give min(3, 2) = 2 tokens,
        // and on 9 free ones 3.
        BoostersFixture fixture;
        fixture.StartPanel(1);
        fixture.boosters->freeCellsCount = c.freeCells;
        fixture.FillMeter(c.item);
        fixture.TapApply();
        EXPECT_EQ(fixture.TokensOn(0), c.tokens) << static_cast<int>(c.item) << " on " << c.freeCells;
        for (const auto& token : fixture.Tokens()) {
            EXPECT_EQ(token->_icon->Sprite(), fixture.view->GetItemSprite(c.item));
        }
    }
}

TEST_F(BoostersViewTests, RepliesWithoutEffectsGiveTokensBackAndLetTheMeterRefresh) {
    for (const bool withMap : {false, true}) {
        BoostersFixture fixture;
        fixture.StartPanel();
        fixture.FillMeter(ItemId::DoubleDaubBooster);
        fixture.TapApply();
        ASSERT_EQ(fixture.Tokens().size(), 4u);
        auto empty = IBoostersViewModel::CardEffects();
        // A null map and an empty one have to end the same way: tokens back, apply over.
        fixture.boosters->applyBoosterToCards.Raise(withMap ? &empty : nullptr);
        EXPECT_TRUE(fixture.Tokens().empty()) << withMap;
        EXPECT_EQ(fixture.pool->NumActive(), 0);
        EXPECT_FALSE(fixture.view->IsBoosterApplyInProgress());
        EXPECT_EQ(fixture.State(), MeterState::BoosterApplied) << "until the next refresh";
        fixture.CallBall(2);
        // The daub count is still four and no cooldown was set, so the refresh finds the booster
        // ready again.
        EXPECT_EQ(fixture.State(), MeterState::BoosterAvailable) << "the next call refreshes the meter";
        // Time enough for a landing to show itself if a returned token were still moving.
        fixture.Advance(2);
        EXPECT_EQ(Count(*fixture.boosters->calls, "AnimateItemOnCell(0, 7, 7)"), 0);
    }
}

TEST_F(BoostersViewTests, AReplyLandsOnlyOnPlayableCardsAndTakesMoreTokensFromTheAnchor) {
    StartPanel();
    FillMeter(ItemId::DoubleDaubBooster);
    TapApply();
    ASSERT_EQ(Tokens().size(), 4u);
    Advance(0.3);
    // Card 1 won meanwhile; card 0 gets three marked cells for its two tokens.
    cardModels[1]->cardState = Api::CardState::bingo;
    auto effects = Daubs({{cardModels[0]->cardId, {3, 8, 20}}, {cardModels[1]->cardId, {5, 6}}});
    boosters->applyBoosterToCards.Raise(&effects);
    // Card 0 needs three tokens and has two, so one more is taken; card 1's two go back. That
    // makes 4 + 1 - 2 = 3.
    ASSERT_EQ(Tokens().size(), 3u);
    EXPECT_EQ(TokensOn(0), 3);
    EXPECT_EQ(TokensOn(1), 0) << "the won card's tokens went back at once";
    EXPECT_TRUE(Near(Tokens()[2]->GetTransform().LocalPosition(), Engine::Vector3()))
        << "the extra token starts from the anchor";
    // Tokens() returns a new vector on each call, so begin() and end() must be taken from one
    // stored copy.
    const auto tokens = Tokens();
    EXPECT_TRUE(std::all_of(tokens.begin(), tokens.end(), [](const auto& t) { return t->IsLanding(); }));
    Advance(2);
    // The landings are logged in ascending cell order, and cells 5 and 6 of the won card don't
    // appear.
    EXPECT_EQ(Landings(),
              (std::vector<std::string>{"AnimateItemOnCell(0, 3, 7)", "AnimateItemOnCell(0, 8, 7)",
                                        "AnimateItemOnCell(0, 20, 7)"}));
    EXPECT_TRUE(Tokens().empty());
}

TEST_F(BoostersViewTests, TokensOfACardThatLeavesPlayGoBackStoppedAtTheAnchorWithTheirClipRewound) {
    StartPanel();
    FillMeter(ItemId::SingleDaubBooster);
    TapApply();
    Advance(0.3);
    // Held here, since the token drops off the spawned list when it goes back and its reset is
    // checked afterwards.
    auto leaving = Tokens()[1];
    ASSERT_EQ(leaving->CardIndex(), 1);
    cardModels[1]->cardState = Api::CardState::bad_bingo;
    bingo->cardStateUpdated.Raise(cardModels[1]);
    ASSERT_EQ(Tokens().size(), 1u);
    EXPECT_EQ(Tokens()[0]->CardIndex(), 0);
    EXPECT_EQ(leaving->CardIndex(), -1);
    EXPECT_FALSE(leaving->IsLanding());
    EXPECT_FALSE(leaving->Object().ActiveSelf());
    EXPECT_TRUE(Near(leaving->GetTransform().LocalPosition(), Engine::Vector3()));
    Engine::AnimationState* clip = leaving->_animation->State("BoosterTokenLanding");
    ASSERT_NE(clip, nullptr);
    // Stopped and rewound, so that the clip starts from its beginning when the pool hands the
    // token out again.
    EXPECT_FALSE(clip->Enabled());
    EXPECT_TRUE(Near(clip->NormalizedTime(), 0));
    // Longer than a leg of the hover, so a flight still running would have moved the token from
    // the anchor.
    Advance(1);
    EXPECT_TRUE(Near(leaving->GetTransform().LocalPosition(), Engine::Vector3())) << "it flies no more";
}

TEST_F(BoostersViewTests, ADestroyedTokenIsLeftAloneByThePool) {
    StartPanel(1);
    FillMeter(ItemId::SingleDaubBooster);
    TapApply();
    auto token = Tokens()[0];
    // The scene object is gone at once, while the pointer above still holds the token itself. The
    // reply then has to give back a token that has no live object behind it.
    token->Object().DestroyImmediate();
    auto none = IBoostersViewModel::CardEffects();
    boosters->applyBoosterToCards.Raise(&none);
    f.driver.Step();
    EXPECT_TRUE(Tokens().empty());
    EXPECT_EQ(pool->NumTotal(), 11);
}

TEST_F(BoostersViewTests, TheStoreButtonOpensThePowerUpsTabFromTheMeter) {
    StartPanel();
    Meter()._openStoreButton->Press();
    ASSERT_EQ(store->openings.size(), 1u);
    EXPECT_EQ(store->openings[0].first, Framework::StoreType::PowerUps);
    EXPECT_FALSE(store->openings[0].second);
    EXPECT_FALSE(store->closings[0]);
    // The press also notes in the logging context where in the game the store was opened from.
    EXPECT_EQ(Logging::GlobalContext::Get("game_place"),
              Logging::PropertyValue(std::string("booster_meter")));
}

TEST_F(BoostersViewTests, TheMeterClampsItsFillsAndAnimatesOnlyWhileActive) {
    StartPanel();
    struct Case {
        float fill;
        float cutoff;
    };
    // A fill of -0.5 counts as 0 and leaves a cutoff of 1; 1.5 counts as 1 and leaves 0; 0.25 lies
    // in range and gives 0.75.
    for (const Case& c : {Case{-0.5f, 1}, Case{1.5f, 0}, Case{0.25f, 0.75f}}) {
        Meter().SetProgress(c.fill);
        Meter().SetCooldown(c.fill);
        EXPECT_TRUE(Near(ProgressCutoff(), c.cutoff)) << c.fill;
        EXPECT_TRUE(Near(CooldownCutoff(), c.cutoff)) << c.fill;
        // The bar's height follows the clamped fill, so a cutoff of 0.75 leaves a quarter of the
        // full height.
        EXPECT_TRUE(Near(Meter()._progressBar->Size().y, Meter()._fillSize.y * (1 - c.cutoff), 0.01f));
    }

    // Hidden: one step straight to the target.
    Meter().SetProgress(0);
    int steps = 0;
    bool done = false;
    // No number was called, so the meter is hidden and the animation runs its one step and
    // completes during Subscribe, without a frame passing. A fill of 0.8 leaves a cutoff of 0.2.
    auto jump = Meter().AnimateProgress(0.8f, 1).Subscribe([&] { ++steps; }, [&](std::exception_ptr) {},
                                                           [&] { done = true; });
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(done);
    EXPECT_TRUE(Near(ProgressCutoff(), 0.2f));

    // Active: a new animation cancels the running one and starts from the fill shown.
    Meter().SetState(MeterState::Active);
    Meter().SetProgress(0);
    steps = 0;
    auto first = Meter().AnimateProgress(1, 1).Subscribe([&] { ++steps; });
    Advance(0.5);
    // Half a second is about 30 frames; the lower bound leaves room and still rules out a single
    // jump.
    EXPECT_GT(steps, 20);
    // The fill on screen when the second animation takes over, about 0.5.
    const float shown = 1 - ProgressCutoff();
    EXPECT_TRUE(Near(shown, 0.5f, 0.03f));
    int secondSteps = 0;
    auto second = Meter().AnimateProgress(0, 1).Subscribe([&] { ++secondSteps; });
    // Taken after the second animation has started, so a step of the first from here on would show
    // in the count.
    const int firstSteps = steps;
    Advance(0.5);
    EXPECT_EQ(steps, firstSteps) << "the first was cancelled";
    // The second runs from the shown fill down to 0 in one second, so halfway through it is at
    // half of that, about 0.25. Had it started from 1, it would be near 0.5.
    EXPECT_TRUE(Near(1 - ProgressCutoff(), shown / 2, 0.03f));
    // 1.1 s into the second animation: it has ended, the fill is empty and the flag is down again.
    Advance(0.6);
    EXPECT_TRUE(Near(ProgressCutoff(), 1));
    EXPECT_FALSE(Meter()._animator->GetBool("progress"));
}

}  // namespace
}  // namespace Tovak::BingoClient
