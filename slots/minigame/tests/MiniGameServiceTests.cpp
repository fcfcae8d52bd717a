/*
 * Drives the mini game's service through the round engine's states, button presses and scripted
 * spin replies, then checks what the player sees and what the fakes recorded. A spin takes the bet
 * at once, waits for its reply, plays the reels and the win, and only then frees the button; a
 * held button chains such spins into a series. Time moves only when a test moves it, so each wait
 * is chosen to end just past, or well past, the step it checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/utils/NumericUtils.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/enums.pb.h"
#include "slots/minigame/tests/MiniGameFixture.h"

namespace Tovak::MiniGame {
namespace {

using Framework::MiniGameState;
using Testing::MiniGameFixture;

// Outlasts one answered spin together with its win display. In a series the next spin has also
// been requested by then and waits for its own reply, so a loop of one reply and one such wait
// makes exactly one spin.
constexpr double SpinSeconds = 6;

// Configured and opened by the round engine's Forced.
struct OpenMiniGame : MiniGameFixture {
    // The configuration has to arrive before the state: a game opened after a null one shows its
    // broken panel and doesn't spin.
    explicit OpenMiniGame(std::shared_ptr<SlotClient::ISlotLimitService> limit = nullptr)
        : MiniGameFixture(std::move(limit)) {
        Configure();
        State(MiniGameState::Forced);
    }
    bool SpinUsable() const { return service->_spinButton->Interactable(); }
    // Reads the animator's state number instead of looking at panels. In these tests it is 0 once
    // closed, 1 while open and 3 for get-ready.
    int Shown() const { return service->_animator->GetInteger(MiniGameService::StateParameter); }
    std::string SpinsLeft() const { return service->_spinLeftText->Text(); }
    bool SpinsLeftShown() const { return service->_spinLeftText->Object().ActiveSelf(); }
};

TEST(MiniGameServiceTest, ATapSpinsOnceAndAHeldButtonStartsTheSeriesAtOneSecond) {
    OpenMiniGame game;
    ASSERT_EQ(game.Shown(), 1);
    // The spins left count only an auto series: no count stands under SPIN before it or after a tap.
    EXPECT_FALSE(game.SpinsLeftShown());
    // Half a second stays below the one-second hold, so the press counts as a tap.
    game.Press(0.5);
    EXPECT_EQ(game.api->spins, 1);
    EXPECT_FALSE(game.SpinsLeftShown());
    // The bet of 50 leaves the starting 1000 coins before any reply has come.
    EXPECT_EQ(game.inventory->coins.Value(), 950);
    EXPECT_FALSE(game.service->IsAutoSpin());
    EXPECT_FALSE(game.SpinUsable());
    game.api->Reply(0, 0);
    game.Seconds(SpinSeconds);
    EXPECT_TRUE(game.SpinUsable());
    // The hold timer of the tap never fires.
    EXPECT_EQ(game.api->spins, 1);

    // Starts the hold timer directly with no release after it, and 1.05 seconds just passes the
    // one-second threshold.
    game.service->CalculateHoldTime();
    game.Seconds(1.05);
    EXPECT_TRUE(game.service->IsAutoSpin());
    EXPECT_EQ(game.api->spins, 2);
    EXPECT_TRUE(game.SpinsLeftShown());
    EXPECT_TRUE(game.service->_spinStopButton->Object().ActiveSelf());
    // Letting go after the hold has started the series must not count as a tap too; a second
    // request would make the count 3.
    game.service->CheckButtonClickType(false);
    EXPECT_EQ(game.api->spins, 2);
}

TEST(MiniGameServiceTest, ASeriesMakesItsTenSpinsCountingDownThenStopsWithItsOwnCounterBackAtZero) {
    // No spin limit is bound (the slot feature is off): the mini game counts its series itself.
    OpenMiniGame game;
    ASSERT_NE(game.service->SlotLimit(), nullptr);
    game.service->CalculateHoldTime();
    game.Seconds(1.05);
    std::vector<std::string> left;
    for (int spin = 0; spin < 10; ++spin) {
        EXPECT_TRUE(game.SpinsLeftShown()) << spin;
        // Read before the reply, while this spin is already counted: the first of the ten shows 9
        // and the last shows 0.
        left.push_back(game.SpinsLeft());
        game.api->Reply(spin, spin);
        game.Seconds(SpinSeconds);
    }
    EXPECT_EQ(left.front(), "spins left 9");
    EXPECT_EQ(left.back(), "spins left 0");
    EXPECT_EQ(game.api->spins, 10);
    EXPECT_FALSE(game.service->IsAutoSpin());
    // The counter refills as the series ends, so the hidden label already reads 10 for the next
    // one.
    EXPECT_EQ(game.service->SlotLimit()->AutoSpinLeft(), 10);
    EXPECT_EQ(game.SpinsLeft(), "spins left 10");
    EXPECT_FALSE(game.SpinsLeftShown()) << "the series over";
    // Only the ten bets move this balance: 1000 - 500 = 500. The service adds no winnings to it by
    // itself.
    EXPECT_EQ(game.inventory->coins.Value(), 1000 - 10 * 50);
    EXPECT_TRUE(game.SpinUsable());
}

TEST(MiniGameServiceTest, TheSpinsLeftLabelFollowsTheSeriesCounterAndATapIsNoSeriesSpin) {
    OpenMiniGame game;
    game.Press(0.2);
    game.api->Reply(0, 0);
    game.Seconds(SpinSeconds);
    EXPECT_EQ(game.SpinsLeft(), "spins left 10");
    EXPECT_FALSE(game.SpinsLeftShown()) << "the series over";

    game.service->CalculateHoldTime();
    game.Seconds(1.05);
    for (int spin = 0; spin < 3; ++spin) {
        game.api->Reply(spin, spin);
        game.Seconds(SpinSeconds);
    }
    // The hold makes the first spin (9 left), and each of the three replies lets another one
    // start: 8, 7, 6. The fourth spin is still waiting for its reply when the game is closed
    // below.
    EXPECT_EQ(game.SpinsLeft(), "spins left 6");
    // Closing the game mid-series resets the counter: the label shows the next series' spins.
    game.State(MiniGameState::Disabled);
    EXPECT_EQ(game.service->SlotLimit()->AutoSpinLeft(), 10);
    EXPECT_EQ(game.SpinsLeft(), "spins left 10");
    EXPECT_FALSE(game.SpinsLeftShown()) << "the series over";
}

TEST(MiniGameServiceTest, ABoundSpinLimitIsTheOneTheSeriesCounts) {
    auto limit = std::make_shared<SlotClient::SlotLimitCounter>();
    OpenMiniGame game(limit);
    // Compares the pointers: the service must count on the very object it was given, not on a
    // counter of its own with the same limit.
    EXPECT_EQ(game.service->SlotLimit(), limit);
    EXPECT_EQ(limit->LimitAutoSpin(), 10);
}

TEST(MiniGameServiceTest, TheWinFliesRewardTimesMultiplierAndTheBalanceComesFromTheRefresh) {
    OpenMiniGame game;
    game.Press(0.2);
    // Entry 2 is X3, entry 4 is 500 coins.
    game.api->Reply(2, 4);
    game.Seconds(SpinSeconds);
    // 500 coins times 3 gives the 1500 in the volley. The two middle numbers are matched by shape
    // only, so the test holds the amount and the order of the calls, not those values.
    EXPECT_THAT(game.tokens->calls,
                ::testing::ElementsAre("SetStartValues",
                                       ::testing::MatchesRegex(R"(Volley\(2, -?[0-9]+, -?[0-9]+, 1500\))")));
    EXPECT_EQ(Framework::NumericUtils::CreditFormat(1500), "1,500");
    // Still 1000 - 50: the flown win is display only and leaves the balance alone until a refresh
    // brings the server's figure.
    EXPECT_EQ(game.inventory->coins.Value(), 950);
    EXPECT_EQ(game.Calls("SendSpinAnalytics"), 1);
    EXPECT_EQ(game.Shown(), 1);
}

TEST(MiniGameServiceTest, FailedSpinsShowTheirRoadAndUnlockTheButton) {
    struct Case {
        const char* name;
        int serverCode;
        bool offReel;
        bool popUp;
        bool loadingScreen;
    };
    // Three ways to fail: a server code with a road of its own, another server code, and a reply
    // that arrives but names an entry the reel doesn't have.
    for (const Case& c : {Case{"code 10: refresh under the loading screen", 10, false, false, true},
                          Case{"another server error: the pop-up", 7, false, true, false},
                          Case{"a slot off its reel: the pop-up", 0, true, true, false}}) {
        SCOPED_TRACE(c.name);
        OpenMiniGame game;
        int shortOfFunds = 0;
        auto connection =
            game.inventory->notEnoughFunds.Connect([&](Api::ItemId, std::int64_t) { ++shortOfFunds; });
        game.Press(0.2);
        // 20 coins can't pay the bet of 50. The balance is equally low in all three cases, yet
        // only code 10 may report the shortage.
        game.inventory->coins.SetValue(20);
        if (c.offReel) {
            // The reward reel has ten entries: 10 is one past its end.
            game.api->Reply(0, 10);
        } else {
            Framework::ApiServerError error;
            error.code = c.serverCode;
            game.api->Fail(std::make_exception_ptr(Framework::HttpApiErrorException("refused", 400, error)));
        }
        game.Seconds(SpinSeconds);
        EXPECT_EQ(game.popUps->errorIds.size(), c.popUp ? 1u : 0u);
        if (c.popUp) {
            EXPECT_EQ(game.popUps->errorIds.front(), Framework::GenericErrorPopupId::MiniGameError);
        }
        EXPECT_EQ(game.loading->calls->size(), c.loadingScreen ? 2u : 0u);
        EXPECT_EQ(shortOfFunds, c.loadingScreen ? 1 : 0);
        // Whatever the failure, the inventory is asked to update, since the bet had already been
        // taken from the shown balance.
        EXPECT_FALSE(game.inventory->updates.empty());
        EXPECT_TRUE(game.tokens->calls.empty());
        EXPECT_TRUE(game.SpinUsable());
        EXPECT_FALSE(game.service->IsAnimationInProgress());
    }
}

TEST(MiniGameServiceTest, TheAnnouncementCountsSecondsBeforeTheRoundAndBingosAfter) {
    struct Case {
        double secondsToStart;
        bool started;
        int bingoLeft;
        const char* text;
    };
    // Seconds are cut down to whole ones (0.4 gives 0, 2.7 gives 2) and a start already past
    // counts as 0. Zero takes the singular word just as one does.
    for (const Case& c :
         {Case{0.4, false, 0, "0 SECOND"}, Case{2.7, false, 0, "2 SECONDS"}, Case{-3, false, 0, "0 SECOND"},
          Case{0, true, 1, "1 BINGO"}, Case{0, true, 0, "0 BINGO"}, Case{0, true, 3, "3 BINGOS"}}) {
        SCOPED_TRACE(c.text);
        OpenMiniGame game;
        game.container->roundStartTime = game.f.driver.Clock().UtcNow().AddSeconds(c.secondsToStart);
        game.container->isRoundStarted = c.started;
        game.container->bingoLeft.SetValue(c.bingoLeft);
        // Called directly, with no clock step after the values are set, so 0.4 and 2.7 seconds are
        // still exact when the text is made.
        game.service->UpdateAnnouncements();
        const std::string expected = std::string("NEXT ROUND STARTS IN <b><size=110%>") + c.text + "</b>";
        EXPECT_EQ(game.service->_announcementText->Text(), expected);
        EXPECT_EQ(game.service->_miniGameBrokenAnnouncementText->Text(), expected);
    }
}

TEST(MiniGameServiceTest, TheRoundHearsTheAnimationsFinishedAtOnceWhenClosedAndAfterTheClosingWhenOpen) {
    MiniGameFixture closed;
    closed.Configure();
    closed.State(MiniGameState::Disabled);
    // A single step is enough here because there is no closing animation to wait for; the opened
    // game below must stay silent after the same step.
    closed.f.driver.Step();
    EXPECT_EQ(closed.Calls("MiniGameAnimationsFinished"), 1);

    OpenMiniGame open;
    open.State(MiniGameState::Disabled);
    open.f.driver.Step();
    EXPECT_EQ(open.Calls("MiniGameAnimationsFinished"), 0);
    EXPECT_EQ(open.Shown(), 0);
    open.Seconds(1.1);
    EXPECT_EQ(open.Calls("MiniGameAnimationsFinished"), 1);
}

TEST(MiniGameServiceTest, GetReadyDuringASpinFollowsTheWinDisplayBeforeTheSpinEnds) {
    OpenMiniGame game;
    game.Press(0.2);
    // Get-ready arrives while the spin still waits for its reply, so it has to be held back until
    // the win has been shown.
    game.State(MiniGameState::GetReadyForBingo);
    game.api->Reply(1, 1);
    game.Seconds(3.2 + MiniGameService::WinAnimationDuration);
    EXPECT_EQ(game.Shown(), 3);
    // The spin counts as unfinished while get-ready shows: either the animation still runs or the
    // button is still locked.
    EXPECT_TRUE(game.service->IsAnimationInProgress() || !game.SpinUsable());
    game.Seconds(MiniGameService::GetReadyDuration + 0.1);
    // The win's start values and its volley make two calls, so the win was displayed once and
    // get-ready neither dropped nor repeated it.
    EXPECT_EQ(game.tokens->calls.size(), 2u);
    EXPECT_FALSE(game.service->IsAnimationInProgress());
}

TEST(MiniGameServiceTest, WithoutAConfigurationTheBrokenPanelShowsAndNothingSpins) {
    // Uses the plain fixture because the opened one would configure the game first.
    MiniGameFixture game;
    game.api->configReceived.Raise(nullptr);
    game.State(MiniGameState::Forced);
    EXPECT_TRUE(game.service->_miniGameBroken->ActiveSelf());
    game.Press(0.2);
    EXPECT_EQ(game.api->spins, 0);
}

}  // namespace
}  // namespace Tovak::MiniGame
