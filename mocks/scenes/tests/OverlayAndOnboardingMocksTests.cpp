/*
 * Pins what the overlay and onboarding mocks answer to scenes that need their contracts but not
 * their effects. The pop-up contracts are resolved from a dependency container, and each request's
 * stream is drained twice. The other mocks are built directly, with counters on their events to
 * show what is raised and, for two of them, a log capture to show which calls leave a line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/composition/ContractNulls.h"
#include "app/contracts/popups/IShellPopUps.h"
#include "app/contracts/testing/FakeSupportService.h"
#include "app/testing/AppLogCapture.h"
#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "lobby/contracts/popups/ILobbyPopUps.h"
#include "mocks/MockFeaturesUnlockService.h"
#include "mocks/MockOverlayPopUpService.h"
#include "mocks/MockPostTutorialService.h"
#include "mocks/MockTutorialService.h"
#include "mocks/MockWaitingFlowsService.h"
#include "mocks/tests/StreamDrain.h"
#include "net/testing/FakeApplicationApiService.h"
#include "platform/di/Context.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"
#include "protocol/common/PopupChainOffer.pb.h"
#include "protocol/common/RoundReward.pb.h"
#include "room/contracts/popups/IRoomPopUps.h"
#include "social/contracts/popups/ISocialPopUps.h"

namespace Tovak::Mock {
namespace {

using Framework::FeaturesUnlockSteps;
using Stream = Rx::Observable<Rx::Unit>;

using Testing::Drain;

// The overlay's pop-ups of a composition that shows none (the mock game scene): the mock gatekeeper with the
// shell's own pop-ups, and each feature's pop-ups as its contracts bind them over it (the built features'
// null objects, the openers that wait in the other features' contracts).
TEST(MockOverlayPopUpServiceTest, EveryRequestGivesEachSubscriberOneValueAndCallsNoCallback) {
    // A root context has no parent to fall back on, so what the pop-ups need is bound here. The
    // bindings are made before Start and resolved after it.
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Mock");
    Di::Container& c = context->Container();
    c.BindInterfacesTo<MockOverlayPopUpService>().AsSingle();
    c.Bind<Net::IApplicationApiService>().To<Net::Testing::FakeApplicationApiService>().AsSingle();
    c.Bind<Application::ISupportService>().To<Application::FakeSupportService>().AsSingle();
    Application::BindContractNullsOfSession(c);
    context->Start();
    const auto popUps = c.Resolve<Framework::IOverlayPopUpViewModel>();
    const auto shell = c.Resolve<Application::IShellPopUps>();
    const auto economy = c.Resolve<Application::IEconomyPopUps>();
    const auto room = c.Resolve<Application::IRoomPopUps>();
    const auto lobby = c.Resolve<Application::ILobbyPopUps>();
    const auto social = c.Resolve<Application::ISocialPopUps>();
    const auto collections = c.Resolve<Application::ICollectionsPopUps>();
    // One counter serves all the callbacks, so the single check for zero after the loop covers
    // every request in the table.
    int called = 0;
    const auto action = [&] { ++called; };
    // The collect step has to return a stream. This one completes at once, so a mock that did call
    // it would show up in the counter and not as a hang.
    const auto collect = [&] {
        ++called;
        return Rx::Observable<>::ReturnUnit();
    };
    // The table's functions capture these by reference, so they are declared before it and outlive
    // it.
    const Api::BonusReward reward;
    const Api::ChatMessage message;
    // The requests of each kind: rewards with a collect step, confirmations, mutes, plain notices, and those
    // whose callers elsewhere subscribe to what they get (the league reward, referral code, change room,
    // collections, soft update and Google sign-out).
    const std::vector<std::pair<const char*, std::function<Stream()>>> requests{
        {"RoundReward", [&] { return economy->ShowRoundRewardPopUp(Api::RoundReward(), collect); }},
        {"LevelUp", [&] { return economy->ShowLevelUpPopUp(reward, collect); }},
        {"DailyBonusReward", [&] { return economy->ShowDailyBonusRewardPopUp({}, collect); }},
        {"Crm", [&] { return economy->ShowCrmPopUp(Api::CRMPopup(), action, action, action); }},
        {"ReferralBigReward", [&] { return social->ShowReferralBigRewardPopUp({}, action); }},
        {"FacebookLogOutConfirmation", [&] { return shell->ShowFacebookLogOutConfirmationPopUp(action); }},
        {"Mute", [&] { return room->ShowMutePopup(message, action, action); }},
        {"PersonalMute", [&] { return room->ShowPersonalMutePopup(message, action); }},
        {"ChainOffer", [&] { return economy->ShowChainOfferPopup(Api::PopupChainOffer(), action, action); }},
        {"DeepLinkExpired", [&] { return shell->ShowDeepLinkExpiredPopUp(); }},
        {"NotEnoughFunds", [&] { return economy->ShowNotEnoughFundsPopUp(Api::Coins, 10); }},
        {"LeaderboardReward", [&] { return room->ShowLeaderboardRewardPopUp(reward, collect); }},
        {"ReferralCode", [&] { return social->ShowReferralCodePopUp(); }},
        {"ChangeRoom", [&] { return lobby->ShowChangeRoomPopup(true, nullptr, "1", action); }},
        {"Collections", [&] { return collections->ShowCollectionsPopup(); }},
        {"CollectionsReward", [&] { return collections->ShowCollectionsRewardPopUp(reward, collect); }},
        {"SoftUpdateReward", [&] { return economy->ShowSoftUpdateRewardPopUp(reward, collect); }},
        {"GoogleLogOutConfirmation", [&] { return shell->ShowGoogleLogOutConfirmationPopUp(action); }},
        {"WaitForAll", [&] { return popUps->WaitForAllPopUps(); }},
    };
    // The request is made once and its stream drained twice. The pair (1, true) means one value
    // and then the end, and getting it again shows that the first subscriber does not use the
    // value up.
    for (const auto& [name, request] : requests) {
        const Stream stream = request();
        EXPECT_EQ(Drain(stream), std::make_pair(1, true)) << name;
        EXPECT_EQ(Drain(stream), std::make_pair(1, true)) << name << ", a second subscriber";
    }
    // Checked after all the draining, so neither making a request nor subscribing to it has run a
    // callback.
    EXPECT_EQ(called, 0);

    // Nothing is kept: the lock neither holds nor counts, and nothing is open while requests are outstanding.
    popUps->SetPopUpsLocked(true);
    EXPECT_FALSE(popUps->ArePopUpsLocked());
    // The stream is held in a local and never subscribed, so the question below is asked while the
    // request still exists.
    const Stream outstanding = collections->ShowCollectionsRewardPopUp(reward, collect);
    EXPECT_FALSE(popUps->IsAnyPopupOpened());
    context->Dispose();
}

// Each call does one of three things: raises its event, writes a log line, or does nothing that
// can be observed. The counters and the captured lines together tell which.
TEST(MockPostTutorialServiceTest, OnlyTheReadyAndClickEventsAreRaisedAndTheGuideIsNeverDue) {
    // The capture comes before the mock, so lines written during its construction would be caught
    // as well.
    Application::Testing::AppLogCapture log;
    MockPostTutorialService guide;
    guide.PowerUpReady();  // nobody listens: nothing happens
    int readied = 0;
    int clicked = 0;
    int activated = 0;
    (void)guide.PowerUpReadied().Add([&] { ++readied; });
    (void)guide.PowerUpClicked().Add([&] { ++clicked; });
    (void)guide.PowerUpActivated().Add([&] { ++activated; });
    guide.PowerUpReady();
    guide.PowerUpClick();
    guide.PowerUpActivate();
    // PowerUpReady was called twice but counts once, because the first call came before the
    // listener and is not replayed. PowerUpActivate never reaches its event and leaves only a log
    // line.
    EXPECT_EQ(std::make_tuple(readied, clicked, activated), std::make_tuple(1, 1, 0));

    // The step is refused and the current step stays at 0, so callers have to look at the returned
    // value.
    EXPECT_FALSE(guide.TrySetStep(3));
    EXPECT_EQ(guide.CurrentStep(), 0);
    EXPECT_FALSE(guide.IsActiveNow() || guide.IsStarted() || guide.IsHudLocked() ||
                 guide.IsNeedToShowPostTutorial());
    EXPECT_EQ(guide.SkipTimeout(), 5);
    EXPECT_FALSE(guide.OnboardingFunnelConfig().ftue());
    guide.PostTutorialStart();
    guide.DaubCell(13, true);
    guide.ClearHintsData();
    // The whole list is compared in order, so one extra line fails the test. Ready, click,
    // TrySetStep and ClearHintsData write nothing, and the arguments of DaubCell are not part of
    // its line.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"DEBUG|MockPostTutorialService.PowerUpActivate",
                                                     "DEBUG|MockPostTutorialService.PostTutorialStart",
                                                     "DEBUG|MockPostTutorialService.DaubCell"}));
}

TEST(MockFeaturesUnlockServiceTest, EveryStepIsSeenWhateverIsSet) {
    Application::Testing::AppLogCapture log;
    MockFeaturesUnlockService unlocks;
    unlocks.Initialize();
    int changes = 0;
    (void)unlocks.OnChangeToSeenState().Add([&](FeaturesUnlockSteps) { ++changes; });
    for (const FeaturesUnlockSteps step :
         {FeaturesUnlockSteps::Cards2, FeaturesUnlockSteps::LeaguesPopupReward}) {
        // Off is the state least like the expected answer, so reading Seen straight afterwards
        // shows that the value set was not kept.
        unlocks.SetStepState(step, Application::FeatureUnlockStepStates::Off);
        EXPECT_EQ(unlocks.CheckStep(step), Application::FeatureUnlockStepStates::Seen);
    }
    EXPECT_FALSE(unlocks.IsAnimationNow().Value());
    unlocks.AnimationStart();
    // Starting the animation leaves the flag false, so code that waits for an animation to end is
    // not held up by this mock.
    EXPECT_FALSE(unlocks.IsAnimationNow().Value());
    EXPECT_EQ(changes, 0);
    // One line for each pass of the loop: a set is logged although it changes nothing and raises
    // no event.
    EXPECT_EQ(log.Count("MockFeaturesUnlockService.SetStepState"), 2);
    unlocks.Dispose();
}

// The flag is taken through false, true and false again, so a mock that could only switch it on
// would fail.
TEST(MockWaitingFlowsServiceTest, KeepsOnlyTheShowGameFlagAndTheNamePromptEndsAtOnce) {
    MockWaitingFlowsService flows;
    EXPECT_FALSE(flows.IsShowGameActiveNow());
    flows.SetIsShowGameActiveNow(true);
    EXPECT_TRUE(flows.IsShowGameActiveNow());
    flows.SetIsShowGameActiveNow(false);
    EXPECT_FALSE(flows.IsShowGameActiveNow());
    EXPECT_EQ(flows.SlotGameId(), 1);
    bool closed = false;
    // The stream gives its one value and ends without a driver step, yet the callback is not run.
    // Code that relies on the callback instead of the stream would hear nothing.
    EXPECT_EQ(Drain(flows.ShowChangeName([&] { closed = true; })), std::make_pair(1, true));
    EXPECT_FALSE(closed);
}

// Both events feed one counter, so the zero at the end covers each of the state changes, the
// finish and the skip.
TEST(MockTutorialServiceTest, ReadsAsFinishedWhateverItsStateAndRaisesNothing) {
    MockTutorialService tutorial;
    int raised = 0;
    (void)tutorial.OnStateChanged().Add([&](Framework::TutorialState) { ++raised; });
    (void)tutorial.OnTutorialFinished().Add([&] { ++raised; });
    EXPECT_EQ(tutorial.CurrentState(), Framework::TutorialState::NeverRun);
    tutorial.SetCurrentState(Framework::TutorialState::SceneStarted);
    tutorial.FinishTutorial();
    tutorial.SkipTutorial();
    tutorial.SetCurrentState(Framework::TutorialState::NeverRun);
    // The last state set was NeverRun, so the answer does not follow the state.
    EXPECT_TRUE(tutorial.IsTutorialFinished());
    EXPECT_EQ(tutorial.Checkpoint(), 0);
    EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace Tovak::Mock
