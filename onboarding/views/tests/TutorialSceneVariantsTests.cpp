/*
 * Covers the ways the tutorial can vary: with or without a host, a name step, a welcome bonus or a
 * lobby intro, and with taps that come early, twice or not at all. The parameterised test plays
 * each combination to its end and checks the funnel's last events, the state calls and the way
 * out. The remaining tests each hold one rule of timing, counting, text or reporting. Options are
 * set on the fakes or in the global client config before Start, and whatever is global is put back
 * at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "onboarding/testing/TutorialClientConfig.h"
#include "onboarding/views/tests/TutorialSceneWalk.h"
#include "platform/engine/storage/PreferencesStore.h"

namespace Tovak::Application::Testing {
namespace {

// Matches whole strings and says nothing about order or number; where those matter, the tests
// compare lists or iterators.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One combination of options together with the ending it must lead to. The first options shape the
// scene before Start, and the last two fields are what the run is checked against.
struct EndCase {
    const char* name;
    bool host;
    bool nameStep;
    // "none", "ftue" (shown in the tutorial) or "lobby" (left for the lobby).
    const char* welcomeBonus;
    // Decides the way out by itself: true ends in BackToLobby, false in the first room, with or
    // without a host.
    bool lobbyIntro;
    // The funnel's events after funnel_ftue_host_intro, in order.
    std::vector<std::string> ending;
    // The single call the application must have recorded, written exactly as the fake writes it.
    const char* wayOut;
};

class TutorialSceneEnding : public ::testing::TestWithParam<EndCase> {};

TEST_P(TutorialSceneEnding, EndsThroughTheHostOrWithoutAndLeavesTheScene) {
    const EndCase& c = GetParam();
    TutorialSceneWalk f;
    Api::ClientConfig config = TutorialClientConfig();
    config.mutable_ftue()->set_name_change_step(c.nameStep);
    Framework::Config::SetClientConfig(&config);
    if (!c.host) {
        f.SetFirstRoomHost("");
    }
    // Copied into a string so that the comparisons below compare text and not pointers.
    const std::string bonus = c.welcomeBonus;
    if (bonus != "none") {
        f.postTutorial->funnel.set_welcome_bonus_popup(true);
        // The bonus is switched on for both places; only this field says whether it appears here
        // or is left for the lobby.
        f.postTutorial->funnel.set_show_in(bonus == "ftue" ? Api::onboarding_funnel_ftue
                                                           : Api::onboarding_funnel_lobby);
        Api::RewardItem* reward = f.postTutorial->funnel.add_welcome_bonus_reward();
        reward->set_item_id(Api::Coins);
        reward->set_amount(500);
    }
    f.postTutorial->funnel.set_lobby_intro(c.lobbyIntro);
    f.Start();
    // The top HUD hides whenever the welcome bonus is on, wherever it shows.
    EXPECT_EQ(f.topHud->showTopHudCalls.empty() ? std::optional<bool>()
                                                : std::optional<bool>(f.topHud->showTopHudCalls.front()),
              bonus == "none" ? std::optional<bool>() : std::optional<bool>(false));
    f.PlayToTheWin();
    ASSERT_EQ(f.view->CurrentStep(), 10);
    f.TapAwesome();
    EXPECT_EQ(f.view->CurrentStep(), 11);

    if (c.nameStep) {
        EXPECT_EQ(f.Bubble(), "What's your name");
        EXPECT_EQ(f.BubbleSize(), (Engine::Vector2{900, 310}));
        EXPECT_EQ(f.BubbleAt(), (Engine::Vector2{0, -263.8f}));
        // The name step waits for this callback, so it must be set before it is called. Calling it
        // plays the part of the player closing the prompt.
        ASSERT_TRUE(f.waitingFlows->changeNameClosed);
        f.waitingFlows->changeNameClosed();
    }
    if (bonus == "ftue") {
        EXPECT_TRUE(f.overlayPopUps->record->shown.empty()) << "half a second before the pop-up";
        // The pop-up is due after half a second, so 0.6 is just past it, and the check above
        // proves that it did not come at once.
        f.Run(0.6);
        EXPECT_TRUE(Has(f.overlayPopUps->record->shown, "WelcomeBonus"));
    }
    // Gives the host's part another 0.6 seconds to come up, counted from the end of the name and
    // bonus steps.
    f.Run(0.6);
    if (c.host) {
        EXPECT_EQ(f.Bubble(), "Meet your LIVE host Mia!");
        EXPECT_EQ(f.view->_hostIsLiveText->Text(), "Mia IS LIVE NOW!");
        EXPECT_EQ(f.BubbleSize(), (Engine::Vector2{900, 380}));
        f.TapBackground();
        EXPECT_EQ(f.view->CurrentStep(), 12);
        f.Run(3.2);
        EXPECT_EQ(f.view->CurrentStep(), 13);
        EXPECT_TRUE(Has(f.tutorial->calls, "SetHostLoading"));
        f.Run(2.5);
    } else {
        // Without a host nothing is tapped from here on; the scene has to reach its end within the
        // wait above.
        EXPECT_FALSE(Has(f.tutorial->calls, "SetHostLoading"));
        EXPECT_EQ(f.log.Sent(Framework::AnalyticsHook::initial_balance_reward).size(), 0U)
            << "without preferences the limited event is not sent";
    }
    // Holds in both directions: the bonus is shown when it belongs to the tutorial, and not when
    // it is off or left for the lobby.
    EXPECT_EQ(bonus == "ftue", Has(f.overlayPopUps->record->shown, "WelcomeBonus"));

    std::vector<std::string> names = f.log.AnalyticsNames();
    const auto intro = std::find(names.begin(), names.end(), "funnel_ftue_host_intro");
    // Fatal, because the next line steps one past this position. The intro event is expected even
    // in the cases without a host.
    ASSERT_NE(intro, names.end());
    EXPECT_EQ(std::vector<std::string>(intro + 1, names.end()), c.ending);
    // The end, in its order: the state finished, the guide due, then the way out.
    const std::vector<std::string>& calls = f.tutorial->calls;
    const auto finish = std::find(calls.begin(), calls.end(), "FinishTutorial");
    ASSERT_NE(finish, calls.end());
    // The search begins at FinishTutorial, so an earlier change to state 4 would not count.
    EXPECT_EQ(std::find(finish, calls.end(), "SetCurrentState 4") == calls.end(), false);
    EXPECT_TRUE(Has(*f.postTutorial->calls, "PostTutorialStart"));
    EXPECT_EQ(f.application->calls, std::vector<std::string>{c.wayOut});
    Framework::Config::ResetToDefaults();
}

// Hosted cases end with the good-luck event and the others go straight to loading.
// BonusLeftForTheLobby still enters the room, since only the lobby intro changes the way out. The
// names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialSceneEnding,
    ::testing::Values(EndCase{"HostToTheFirstRoom",
                              true,
                              false,
                              "none",
                              false,
                              {"funnel_ftue_good_luck", "loading_start"},
                              "PlayGame room-main"},
                      EndCase{"HostToTheLobby",
                              true,
                              false,
                              "none",
                              true,
                              {"funnel_ftue_good_luck", "loading_start"},
                              "BackToLobby"},
                      EndCase{"HostAfterTheNameAndTheBonus",
                              true,
                              true,
                              "ftue",
                              false,
                              {"funnel_ftue_good_luck", "loading_start"},
                              "PlayGame room-main"},
                      EndCase{"BonusLeftForTheLobby",
                              true,
                              false,
                              "lobby",
                              false,
                              {"funnel_ftue_good_luck", "loading_start"},
                              "PlayGame room-main"},
                      EndCase{"NoHost", false, false, "none", false, {"loading_start"}, "PlayGame room-main"},
                      EndCase{
                          "NoHostAfterTheName", false, true, "ftue", true, {"loading_start"}, "BackToLobby"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TutorialSceneSteps, AWelcomeBonusThatFailsToShowIsLoggedAndTheHostStillComes) {
    TutorialSceneWalk f;
    f.postTutorial->funnel.set_welcome_bonus_popup(true);
    f.postTutorial->funnel.set_show_in(Api::onboarding_funnel_ftue);
    f.postTutorial->funnel.add_welcome_bonus_reward()->set_amount(1);
    // The fake answers the request to show the bonus with an error. The scene has to log it and
    // carry on to the host instead of stopping there.
    f.overlayPopUps->welcomeBonusReply =
        Rx::Observable<>::Throw(std::make_exception_ptr(std::runtime_error("no pop-up")));
    f.Start();
    f.PlayToTheWin();
    f.TapAwesome();
    // As long as the two waits of 0.6 seconds that bring the host after a bonus in the
    // parameterised test.
    f.Run(1.2);
    EXPECT_EQ(f.view->_hostIsLiveText->Text(), "Mia IS LIVE NOW!");
    const std::vector<std::string> lines = f.log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        // Finding the text at position 0 makes this a test of how the line begins, so the error's
        // own details may follow.
        return line.rfind("ERROR|Tutorial: the welcome bonus could not be shown", 0) == 0;
    }));
}

// Step 3 waits the guide's time-out (3 s as the guide has it, 5 s here too) or a tap, and advances once.
TEST(TutorialSceneSteps, StepThreeAdvancesOnceWhetherTappedOrLeftAloneForTheGuidesTimeOut) {
    // Four runs, each with a fresh scene. The second time-out of 5 seconds shows that the wait is
    // taken from the guide and is not fixed at 3.
    for (const int timeout : {3, 5}) {
        for (const bool tap : {false, true}) {
            SCOPED_TRACE(std::to_string(timeout) + (tap ? " s, tapped" : " s, left alone"));
            TutorialSceneWalk f;
            f.postTutorial->skipTimeout = timeout;
            f.Start();
            f.Run(0.5);
            f.TapBuy();
            f.ClosePatterns();
            ASSERT_EQ(f.view->CurrentStep(), 3);
            EXPECT_EQ(f.BubbleSize(), (Engine::Vector2{900, 480}));
            if (tap) {
                f.Run(0.5);
                f.TapBackground();
                EXPECT_EQ(f.view->CurrentStep(), 4);
            } else {
                // With a time-out of 3 the step is still 3 after 2.9 seconds, and the 0.2 below
                // carries it to 3.1.
                f.Run(timeout - 0.1);
                EXPECT_EQ(f.view->CurrentStep(), 3) << "not before the guide's time-out";
            }
            // After a tap at half a second, this runs past the moment when the time-out would have
            // fallen. A timer still pending would then push the scene beyond step 4.
            f.Run(tap ? timeout + 0.1 : 0.2);
            EXPECT_EQ(f.view->CurrentStep(), 4)
                << (tap ? "the time-out does nothing after the tap" : "the time-out");
        }
    }
}

TEST(TutorialSceneSteps, TheBuyTapDoesNotCountAStepAndEveryOtherAdvanceDoes) {
    TutorialSceneWalk f;
    f.Start();
    f.Run(0.5);
    f.TapBuy();
    // The scene has already gone on to the patterns, yet nothing has been recorded on the
    // tutorial's state.
    EXPECT_TRUE(f.tutorial->calls.empty());
    f.ClosePatterns();
    f.Run(0.5);
    f.TapBackground();
    f.TapWorld(f.Cell(TutorialSceneWalk::View::Cell50));
    // Closing the patterns, the tap at step 3, the daub at step 4 and step 5 passing on.
    EXPECT_EQ(std::count(f.tutorial->calls.begin(), f.tutorial->calls.end(), "IncrementTutorialStep"), 4);
    EXPECT_EQ(f.view->CurrentStep(), 6);
}

TEST(TutorialSceneSteps, TheBingoButtonWaitsForThePowerUpToLand) {
    TutorialSceneWalk f;
    f.Start();
    f.Run(0.5);
    f.TapBuy();
    f.ClosePatterns();
    f.Run(0.5);
    f.TapBackground();
    // The cells have to be tapped in this order, because each step accepts just one of them.
    for (int cell :
         {TutorialSceneWalk::View::Cell50, TutorialSceneWalk::View::Cell1, TutorialSceneWalk::View::Cell21}) {
        f.TapWorld(f.Cell(cell));
    }
    // A second tap on the last cell does not skip the power-up.
    f.TapWorld(f.Cell(TutorialSceneWalk::View::Cell21));
    EXPECT_EQ(f.view->CurrentStep(), 8);
    // No cell responds while the power-up waits to be used, which is why the repeated tap above
    // changes nothing.
    EXPECT_TRUE(f.Responding().empty());
    f.TapPowerUp();
    ASSERT_EQ(f.view->CurrentStep(), 9);
    // Tapped right after the power-up, before any time has passed, so the button is still off.
    f.TapBingo();
    EXPECT_EQ(f.view->CurrentStep(), 9) << "inert until the landing";
    f.Run(2);
    EXPECT_EQ(f.Card()._cardCells[TutorialSceneWalk::View::PowerUpCell]->CurrentItem(),
              Api::SingleDaubBooster);
    // This voice is already recorded before the bingo is tapped; the one checked at the end comes
    // with the tap.
    EXPECT_TRUE(Has(f.audio->calls, "PlaySingleVoice(FtueYouGotABingo)"));
    f.TapBingo();
    EXPECT_EQ(f.view->CurrentStep(), 10);
    EXPECT_TRUE(Has(f.audio->calls, "PlayVoice(VOBingo)"));
}

TEST(TutorialSceneSteps, EveryStepHasItsTextAndOnlyItsOwnVoice) {
    // A host's name is shown as plain text: every opening angle bracket in it is wrapped so that
    // the label does not read it as a tag. The closing brackets can stay as they are.
    EXPECT_EQ(Views::TutorialSceneView::GetBubbleText(11, "<b>Mia</b>"),
              "Meet your LIVE host <noparse><</noparse>b>Mia<noparse><</noparse>/b>!");
    // Steps run from 1 to 13, so 0 and 14 are the nearest values outside on either side.
    EXPECT_THROW(Views::TutorialSceneView::GetBubbleText(0, ""), std::out_of_range);
    EXPECT_THROW(Views::TutorialSceneView::GetBubbleText(14, ""), std::out_of_range);
    TutorialSceneWalk f;
    f.Start();
    // Step 11 has a text but no voice here, and asking for one throws instead of playing another
    // step's.
    EXPECT_THROW(f.view->PlaySound(11), std::out_of_range);
}

TEST(TutorialSceneSteps, TheInitialBalanceIsReportedOncePerInstallation) {
    // The process id keeps test runs going on side by side from sharing a file. Removing it first
    // clears one left by an earlier process with the same id, which would make the first run look
    // like the second.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tutorial-balance-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    // Declared outside the loop, so it carries what the first run stored into the second, as an
    // installation does from one start to the next.
    Engine::PreferencesStore counts{file};
    for (int run = 0; run < 2; ++run) {
        // Each run has its own scene and log, so the count below is for that run alone: one event
        // in the first, none in the second.
        TutorialSceneWalk f;
        Framework::AnalyticsEvent::UsePreferences(&counts);
        f.SetFirstRoomHost("");
        f.inventory->coins.SetValue(1000);
        f.Start();
        f.PlayToTheWin();
        f.TapAwesome();
        f.Run(1);
        EXPECT_EQ(f.log.Sent(Framework::AnalyticsHook::initial_balance_reward).size(), run == 0 ? 1U : 0U);
        // The event class keeps a plain pointer to a local store, so it is cleared before the
        // store goes out of scope and before other tests send events.
        Framework::AnalyticsEvent::UsePreferences(nullptr);
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace Tovak::Application::Testing
