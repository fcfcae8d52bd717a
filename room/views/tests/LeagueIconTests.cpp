/*
 * Exercises the lobby's league icon from outside: taps, service events and clock time go in, and
 * the calls recorded by fakes and the states of the icon's objects come out. A tap leads through a
 * chain of leaderboard, rewards' fetch and pending league change to the pop-up, with the
 * transparent loading screen on in between, and tests hold or break that chain by preparing the
 * replies. Settings the icon reads when it starts must be in place before Show. Flags for what has
 * already happened in this run are static in the icon class, so they are reset around each test.
 * Delays are checked by looking shortly before and shortly after they are due.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakeOverlayPopUpViewModel.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "platform/rx/Subject.h"
#include "room/contracts/testing/FakeRoomPopUps.h"
#include "room/views/leagues/FlyingTokenLeaderboardIconView.h"
#include "room/views/leagues/LeaderboardIconView.h"
#include "room/views/tests/FeatureUnlocksOn.h"
#include "room/views/tests/LeagueViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using Views::LeaderboardIconView;
namespace LeagueTemplates = Views::LeagueTemplates;

// The lobby's icon on the manual clock. The league service is faked: a refresh answers as the test says,
// by filling the settings and raising LeaderboardsUpdated.
class LeagueIconTest : public ::testing::Test, public LeagueViewsFixture {
protected:
    // The fakes are bound under their interfaces before an icon is created, since Show
    // instantiates it with these bindings. The run flags are cleared both here and in the
    // destructor, so neither an earlier test nor a later one sees a pop-up or tutorial already
    // done.
    LeagueIconTest() {
        LeaderboardIconView::ResetRunFlags();
        container.Bind<Framework::IOverlayPopUpViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IOverlayPopUpViewModel>(gatekeeper));
        container.Bind<IRoomPopUps>().FromInstance(std::static_pointer_cast<IRoomPopUps>(popUps));
        container.Bind<IRewardViewModel>().FromInstance(std::static_pointer_cast<IRewardViewModel>(rewards));
        container.Bind<Framework::ITransparentLoadingScreenViewModel>().FromInstance(
            std::static_pointer_cast<Framework::ITransparentLoadingScreenViewModel>(loading));
        container.Bind<IPostTutorialService>().FromInstance(std::static_pointer_cast<IPostTutorialService>(hands));
    }
    ~LeagueIconTest() override { LeaderboardIconView::ResetRunFlags(); }

    // Makes a new icon at each call and points the member at it, so a test can destroy one icon
    // and show a second within the same run. The two frames let the icon start before the test
    // reads it.
    LeaderboardIconView& Show() {
        icon = &Instantiate<LeaderboardIconView>(LeagueTemplates::BuildIcon());
        auto& rect = static_cast<Engine::RectTransform&>(icon->GetTransform());
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetAnchoredPosition({120, -560});
        f.driver.StepFrames(2);
        return *icon;
    }
    int Refreshes() const {
        int count = 0;
        // The service records its calls in one list, so a GetLeaderboard from a tap must not be
        // counted as a refresh.
        for (const std::string& call : service->calls) {
            count += call == "UpdateLeaderboardInfo" ? 1 : 0;
        }
        return count;
    }
    // The server's answer to the refresh in flight.
    void Answer(const std::string& end) {
        // The settings are filled before the event is raised, because a listener reads the new end
        // date from the config as soon as it hears the event. Raised before Show, it merely
        // prepares the settings, as no icon listens yet.
        Api::LeaderboardInfo info;
        info.set_end_date(end);
        info.set_rewarding_duration(30);
        info.set_level_unlock(10);
        info.set_enabled(true);
        Framework::Config::FillLeaderboardInformation(&info);
        service->leaderboardsUpdated.Raise();
    }

    std::shared_ptr<Framework::FakeOverlayPopUpViewModel> gatekeeper =
        std::make_shared<Framework::FakeOverlayPopUpViewModel>();
    std::shared_ptr<FakeRoomPopUps> popUps = std::make_shared<FakeRoomPopUps>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<FakePostTutorialService> hands = std::make_shared<FakePostTutorialService>();
    // Not an owner: after the icon's object is destroyed and a frame has run, this must not be
    // used until Show sets it again.
    LeaderboardIconView* icon = nullptr;
};

TEST_F(LeagueIconTest, ARunningWeekCountsDownAndATapOpensThePopUpAfterThePendingLeagueChange) {
    Show();
    EXPECT_TRUE(icon->_activeState->ActiveSelf());
    EXPECT_FALSE(icon->_inactiveState->ActiveSelf());
    EXPECT_FALSE(icon->_lockedState->ActiveSelf());
    // The week has 60 hours to run, which is 2d 12h; the two frames already stepped take it just
    // below that.
    EXPECT_EQ(icon->_eventIconActiveTimer->_timerText->Text(), "2d 11h");
    Shoot("league-icon-running");

    Rx::Subject<Rx::Unit> fetched;
    // The subject holds the chain at its second step, so the state between the tap and the pop-up
    // can be looked at.
    rewards->replies["FetchRewards"].push_back(fetched);
    icon->_openPopupButton->OnClick().Raise();
    icon->_openPopupButton->OnClick().Raise();
    // Two taps, one leaderboard request and one switching on of the loading screen: the second tap
    // met an opening still in progress.
    EXPECT_THAT(service->calls, ElementsAre("GetLeaderboard(none)")) << "a tap while one runs starts nothing";
    EXPECT_THAT(loading->loadingCalls, ElementsAre(true));
    EXPECT_TRUE(popUps->record->shown.empty());
    fetched.EmitAndComplete(Rx::Unit{});
    // The pending league change is shown after the fetch and before the pop-up, so the pop-up
    // opens on rewards already brought up to date.
    EXPECT_THAT(*rewards->calls, ElementsAre("FetchRewards", "ShowPendingLeagueChangeRewards"));
    EXPECT_THAT(popUps->record->shown, ElementsAre("Leaderboards"));
    EXPECT_FALSE(loading->loadingCalls.empty());
    EXPECT_FALSE(loading->loadingCalls.back());
    EXPECT_TRUE(LeaderboardIconView::IsPopupAlreadyOpened());
}

// Any step of the opening that fails turns the transparent loading screen off and opens nothing, and the
// next tap opens the pop-up; destroying the icon midway turns it off too.
TEST_F(LeagueIconTest, AnOpeningThatFailsMidwayTurnsTheLoadingScreenOffAndOpensNothing) {
    const auto failure = [] {
        return std::make_exception_ptr(std::runtime_error("the server did not answer"));
    };
    struct Case {
        const char* step;
        std::function<void()> fail;
    };
    // The cases follow the order of the chain, and each needs the steps before its own to succeed.
    // The lambdas prepare the failure just before the tap, not when the table is built.
    const std::vector<Case> cases = {
        {"the leaderboard",
         [&] {
             service->replies[Api::league_none] =
                 Rx::Observable<>::Throw<std::shared_ptr<Api::LeaderboardResponse>>(failure());
         }},
        {"the rewards' fetch",
         [&] { rewards->replies["FetchRewards"].push_back(Rx::Observable<>::Throw<Rx::Unit>(failure())); }},
        {"the pending league change",
         [&] {
             rewards->replies["ShowPendingLeagueChangeRewards"].push_back(
                 Rx::Observable<>::Throw<Rx::Unit>(failure()));
         }},
    };
    Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        loading->loadingCalls.clear();
        c.fail();
        icon->_openPopupButton->OnClick().Raise();
        ASSERT_FALSE(loading->loadingCalls.empty());
        // On first, off last, and switched on once; how many times it is switched off is left
        // open.
        EXPECT_TRUE(loading->loadingCalls.front());
        EXPECT_FALSE(loading->loadingCalls.back()) << "off at the end";
        EXPECT_EQ(std::count(loading->loadingCalls.begin(), loading->loadingCalls.end(), true), 1);
        EXPECT_TRUE(popUps->record->shown.empty());
        // The service's reply stays set until it is cleared, and would make the next case fail at
        // the first step. The rewards' replies are used up by the calls that take them, so they
        // need no clearing.
        service->replies.clear();
    }
    icon->_openPopupButton->OnClick().Raise();
    EXPECT_THAT(popUps->record->shown, ElementsAre("Leaderboards")) << "the next tap opens it";

    Rx::Subject<Rx::Unit> held;
    rewards->replies["FetchRewards"].push_back(held);
    loading->loadingCalls.clear();
    // The tap gets as far as the held fetch, and the icon is destroyed there. The step lets the
    // destruction take effect, which must turn the loading screen off without waiting for the
    // answer.
    icon->_openPopupButton->OnClick().Raise();
    icon->Object().Destroy();
    f.driver.Step();
    EXPECT_THAT(loading->loadingCalls, ElementsAre(true, false));
    held.EmitAndComplete(Rx::Unit{});
    // The one entry comes from the tap before; the late answer adds none.
    EXPECT_THAT(popUps->record->shown, ElementsAre("Leaderboards")) << "nothing more after the icon";
}

// The feature's unlock shows the lock frame with its animation. The unlock step shows the icon, marks both
// steps seen and hides the guiding hands; a second later the highlight comes, and a tap on it ends the step
// and gives the hands back.
TEST_F(LeagueIconTest, TheUnlockPlaysItsAnimationAndTheUnlockStepHighlightsTheIconUntilATap) {
    FeatureUnlocksOn featureUnlocks;
    SetWeek(true);
    // The step is made active before Show, as the icon looks at it when it starts.
    unlocks->steps[Framework::FeaturesUnlockSteps::LeaguesShowIcon] = FeatureUnlockStepStates::Active;
    Show();
    EXPECT_TRUE(icon->Object().ActiveSelf());
    // The order is part of the check: both steps are marked before the animation is reported as
    // started.
    EXPECT_THAT(*unlocks->calls, ElementsAre("SetStepState(70, 2)", "SetStepState(71, 2)", "AnimationStart"));
    EXPECT_THAT(*hands->calls, ElementsAre("SetHandsActive(false, 0)"));
    // 0.9 s and then 1.1 s stand on either side of the one second delay.
    Wait(0.9);
    EXPECT_FALSE(icon->_featureUnlockHighlight->ActiveSelf());
    Wait(0.2);
    EXPECT_TRUE(icon->_featureUnlockHighlight->ActiveSelf());
    Shoot("league-icon-highlight");
    icon->_featureUnlockHighlightButton->OnClick().Raise();
    EXPECT_FALSE(icon->_featureUnlockHighlight->ActiveSelf());
    EXPECT_EQ(unlocks->calls->back(), "AnimationFinish");
    EXPECT_EQ(hands->calls->back(), "SetHandsActive(true, 0)");

    // The unlock event comes after the step has ended, so the lock animation can be checked
    // without a second AnimationStart to settle at the icon's end.
    service->unlockFeature.Raise();
    EXPECT_TRUE(icon->_lockedState->ActiveSelf());
    EXPECT_TRUE(icon->_lockedStateAnimation->IsPlaying());
    icon->Object().Destroy();
    f.driver.Step();
    // The tap already reported the finish. An icon that reported it again on being destroyed would
    // bring the count to 2.
    EXPECT_EQ(std::count(unlocks->calls->begin(), unlocks->calls->end(), "AnimationFinish"), 1)
        << "the ended step owes nothing at the icon's end";
}

TEST_F(LeagueIconTest, ALockedTapPlaysTheLockAndSendsNothing) {
    service->isLocked = true;
    Show();
    EXPECT_TRUE(icon->_lockedState->ActiveSelf());
    EXPECT_EQ(icon->_lockedStateText->Text(), "Unlocks at Level 10");
    Shoot("league-icon-locked");
    icon->_openPopupButton->OnClick().Raise();
    // The locked branch ends before the leaderboard is asked for, so not even the first step of
    // the chain is recorded.
    EXPECT_TRUE(service->calls.empty());
    EXPECT_TRUE(icon->_lockedAnimation->IsPlaying());
}

TEST_F(LeagueIconTest, TheWeeksEndRefreshesOnceThenTheRewardingCountdownRunsToTheRewards) {
    Show();
    // The week ends 2024-01-03 12:00, 60 hours after the start.
    f.driver.RunFor(Core::TimeSpan::FromHours(60) + Core::TimeSpan::FromSeconds(1), 1);
    // The extra second carries the clock past the end, and the many frames run up to then must not
    // have asked for a refresh more than once.
    EXPECT_EQ(Refreshes(), 1);
    // The answer keeps the same end, now one second past, so the icon turns to the rewarding time:
    // 30 minutes from 12:00, of which a little under 29m 59s is left.
    Answer("2024-01-03T12:00:00.000Z");
    EXPECT_FALSE(icon->_activeState->ActiveSelf());
    EXPECT_TRUE(icon->_inactiveState->ActiveSelf());
    EXPECT_THAT(icon->_eventIconInactiveTimer->_timerText->Text(), ::testing::StartsWith("29m "));
    Shoot("league-icon-rewarding");
    // The clock goes to about 12:30:01, past the end of the rewarding time, which brings the
    // second refresh and then the rewards.
    f.driver.RunFor(Core::TimeSpan::FromMinutes(30), 1);
    EXPECT_EQ(Refreshes(), 2);
    EXPECT_THAT(*rewards->calls, ElementsAre("FetchRewards", "ShowPendingLeagueCompleteRewards"));
}

TEST_F(LeagueIconTest, AWeekLongOverRefreshesOnceAMinuteNotBackToBack) {
    SetWeek(false);
    const std::string longOver = "2023-12-30T00:00:00.000Z";
    // With no icon up, this just fills the settings. The end lies two days before the clock's
    // start, so the 30 rewarding minutes are over as well.
    Answer(longOver);
    Show();
    EXPECT_EQ(Refreshes(), 1) << "an end already past refreshes at once";
    // No time passes between these answers. If an answer with a past end led straight to another
    // refresh, the icon and the server would keep calling each other.
    for (int answer = 0; answer < 5; ++answer) {
        Answer(longOver);
    }
    EXPECT_EQ(Refreshes(), 1) << "answers whose end is past wait out the minute";
    // 59 s and then 61 s after the first refresh, on either side of the minute.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(59), 10);
    EXPECT_EQ(Refreshes(), 1);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(2), 10);
    EXPECT_EQ(Refreshes(), 2);
    Answer(longOver);
    f.driver.RunFor(Core::TimeSpan::FromMinutes(3), 10);
    // Three more minutes allow at most three more refreshes on top of the two; fewer are accepted.
    EXPECT_LE(Refreshes(), 5);
}

TEST_F(LeagueIconTest, TheTutorialShowsTheHandAfterASecondAndOpensThePopUpThreeSecondsLaterOnce) {
    service->isNeedToShowTutorial = true;
    Show();
    service->triggerTutorial.Raise();
    Wait(0.9);
    EXPECT_FALSE(icon->_handAnimation->ActiveSelf());
    Wait(0.2);
    EXPECT_TRUE(icon->_handAnimation->ActiveSelf());
    // 3.9 s after the trigger, still short of the one second for the hand plus the three for the
    // pop-up; the next wait passes 4 s.
    Wait(2.8);
    EXPECT_TRUE(service->calls.empty());
    Wait(0.3);
    EXPECT_THAT(service->calls, ElementsAre("GetLeaderboard(none)"));
    EXPECT_THAT(popUps->record->shown, ElementsAre("Leaderboards"));

    service->triggerTutorial.Raise();
    // Longer than the 4 s a whole tutorial takes, so one that had started again would have left a
    // second request.
    Wait(5);
    EXPECT_FALSE(icon->_handAnimation->ActiveSelf()) << "a second trigger only hides the hand";
    EXPECT_THAT(service->calls, ElementsAre("GetLeaderboard(none)"));
}

TEST_F(LeagueIconTest, ThePopUpOpenedByHandBeforeKeepsTheTutorialFromOpeningIt) {
    service->isNeedToShowTutorial = true;
    Show();
    // The tap sets the flag that the pop-up has been opened in this run. The tutorial still shows
    // its hand, but skips its own opening, so the list holds just the request made by the tap.
    icon->_openPopupButton->OnClick().Raise();
    service->triggerTutorial.Raise();
    Wait(5);
    EXPECT_TRUE(icon->_handAnimation->ActiveSelf());
    EXPECT_THAT(service->calls, ElementsAre("GetLeaderboard(none)"));
}

// Points collected in a room raise the trigger while no icon is up: the lobby's icon runs the tutorial
// when it starts, once the lobby's pop-ups have closed; an icon of the same run after it does not.
TEST_F(LeagueIconTest, ATriggerRaisedWhileNoIconWasUpRunsTheTutorialAfterTheLobbysPopUps) {
    service->isNeedToShowTutorial = true;
    service->isTutorialTriggered = true;
    Rx::Subject<Rx::Unit> popUpsClosed;
    // The wait must be replaced before Show, because the icon starts waiting on it as soon as it
    // runs.
    gatekeeper->waitResult = popUpsClosed;
    Show();
    Wait(5);
    EXPECT_FALSE(icon->_handAnimation->ActiveSelf()) << "the lobby's pop-ups are still open";
    EXPECT_TRUE(service->calls.empty());
    popUpsClosed.OnNext(Rx::Unit{});
    // The second before the hand is counted from the closing of the pop-ups, not from the icon's
    // start; the 5 s already waited do not shorten it.
    Wait(1.1);
    EXPECT_TRUE(icon->_handAnimation->ActiveSelf());
    Wait(3);
    EXPECT_THAT(service->calls, ElementsAre("GetLeaderboard(none)"));

    icon->Object().Destroy();
    Show();
    Wait(5);
    EXPECT_FALSE(icon->_handAnimation->ActiveSelf()) << "the tutorial runs once a run";
    EXPECT_THAT(service->calls, ElementsAre("GetLeaderboard(none)"));
}

TEST_F(LeagueIconTest, TheFlyingCopyMovesOntoTheLobbysIconBeforeTokensLand) {
    Show();
    Views::FlyingTokenLeaderboardIconView& copy = LeagueTemplates::BuildFlyingIcon(canvas);
    // The copy is built straight onto the canvas rather than through Instantiate, so its
    // dependencies are injected by hand before the step that lets it start.
    container.Inject(copy);
    f.driver.Step();
    EXPECT_NE(copy.TokenTargetView(), nullptr);
    copy.FixCurrentPosition();
    // World positions are compared because the two icons hang under different parents, where equal
    // local positions would mean different places.
    EXPECT_NEAR(copy.GetTransform().Position().x, icon->GetTransform().Position().x, 0.01f);
    EXPECT_NEAR(copy.GetTransform().Position().y, icon->GetTransform().Position().y, 0.01f);
}

}  // namespace
}  // namespace Tovak::Application::Testing
