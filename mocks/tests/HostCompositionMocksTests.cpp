/*
 * Checks four mocks that answer at once with fixed values and keep little or nothing of what they
 * are told. Streams go through Drain, which subscribes, counts and disposes in one step, so an
 * expected pair of 1 and true means one value and completion without waiting. Counters attached to
 * callbacks and events show what was raised, and captured log lines show which calls left a trace.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "mocks/MockFeaturesUnlockService.h"
#include "mocks/MockOverlayPopUpService.h"
#include "mocks/MockPostTutorialService.h"
#include "mocks/MockWaitingFlowsService.h"
#include "mocks/tests/StreamDrain.h"
#include "protocol/api.pb.h"
#include "protocol/common.pb.h"

namespace Tovak::Mock {
namespace {

using Framework::FeaturesUnlockSteps;
using Stream = Rx::Observable<Rx::Unit>;

using Testing::Drain;

// Runs a table of requests, each returning a stream, and then checks that the callbacks handed
// over were left alone.
TEST(MockOverlayPopUpServiceTest, EveryRequestGivesEachSubscriberOneValueAndCallsNoCallback) {
    MockOverlayPopUpService popUps;
    int called = 0;
    // Both callbacks add to the same counter, so a single check after the loop covers the plain
    // actions and the collect steps.
    const auto action = [&] { ++called; };
    const auto collect = [&] {
        ++called;
        return Rx::Observable<>::ReturnUnit();
    };
    // Declared before the table because the lambdas refer to these objects when they run, which is
    // later than when they are stored.
    const Api::BonusReward reward;
    const Api::ChatMessage message;
    // The requests of each kind: rewards with a collect step, confirmations, mutes, plain notices, and those
    // whose callers elsewhere subscribe to what they get (the league reward, referral code, change room,
    // collections, soft update and Google sign-out).
    const std::vector<std::pair<const char*, std::function<Stream()>>> requests{
        {"RoundReward", [&] { return popUps.ShowRoundRewardPopUp(Api::RoundReward(), collect); }},
        {"LevelUp", [&] { return popUps.ShowLevelUpPopUp(reward, collect); }},
        {"DailyBonusReward", [&] { return popUps.ShowDailyBonusRewardPopUp({}, collect); }},
        {"Crm", [&] { return popUps.ShowCrmPopUp(Api::CRMPopup(), action, action, action); }},
        {"ReferralBigReward", [&] { return popUps.ShowReferralBigRewardPopUp({}, action); }},
        {"FacebookLogOutConfirmation", [&] { return popUps.ShowFacebookLogOutConfirmationPopUp(action); }},
        {"Mute", [&] { return popUps.ShowMutePopup(message, action, action); }},
        {"PersonalMute", [&] { return popUps.ShowPersonalMutePopup(message, action); }},
        {"ChainOffer", [&] { return popUps.ShowChainOfferPopup(Api::PopupChainOffer(), action, action); }},
        {"DeepLinkExpired", [&] { return popUps.ShowDeepLinkExpiredPopUp(); }},
        {"NotEnoughFunds", [&] { return popUps.ShowNotEnoughFundsPopUp(Api::Coins, 10); }},
        {"LeaderboardReward", [&] { return popUps.ShowLeaderboardRewardPopUp(reward, collect); }},
        {"ReferralCode", [&] { return popUps.ShowReferralCodePopUp(); }},
        {"ChangeRoom", [&] { return popUps.ShowChangeRoomPopup(true, nullptr, "1", action); }},
        {"Collections", [&] { return popUps.ShowCollectionsPopup(); }},
        {"CollectionsReward", [&] { return popUps.ShowCollectionsRewardPopUp(reward, collect); }},
        {"SoftUpdateReward", [&] { return popUps.ShowSoftUpdateRewardPopUp(reward, collect); }},
        {"GoogleLogOutConfirmation", [&] { return popUps.ShowGoogleLogOutConfirmationPopUp(action); }},
        {"WaitForAll", [&] { return popUps.WaitForAllPopUps(); }},
    };
    for (const auto& [name, request] : requests) {
        // One stream object is drained twice. A stream that gave its value to the first subscriber
        // alone would show 0 values on the second pass.
        const Stream stream = request();
        EXPECT_EQ(Drain(stream), std::make_pair(1, true)) << name;
        EXPECT_EQ(Drain(stream), std::make_pair(1, true)) << name << ", a second subscriber";
    }
    // Checked after the streams have been subscribed to, so a callback started by the subscription
    // and not by the request would be counted as well.
    EXPECT_EQ(called, 0);

    // Nothing is kept: the lock neither holds nor counts, and nothing is open while requests are outstanding.
    popUps.SetPopUpsLocked(true);
    // The lock was just set to true, yet it reads back as false.
    EXPECT_FALSE(popUps.ArePopUpsLocked());
    // This stream is held without a subscriber, and waiting for all pop-ups must still finish at
    // once.
    const Stream outstanding = popUps.ShowLevelUpPopUp(reward, collect);
    EXPECT_FALSE(popUps.IsAnyPopupOpened());
    EXPECT_EQ(Drain(popUps.WaitForAllPopUps()), std::make_pair(1, true));
}

// Counts three events side by side, then checks the fixed answers and the exact log. The capture
// is created before the mock so that it sees the mock's lines from the start.
TEST(MockPostTutorialServiceTest, OnlyTheReadyAndClickEventsAreRaisedAndTheGuideIsNeverDue) {
    Application::Testing::AppLogCapture log;
    MockPostTutorialService guide;
    guide.PowerUpReady();  // nobody listens: nothing happens
    int readied = 0;
    int clicked = 0;
    int activated = 0;
    (void)guide.PowerUpReadied().Add([&] { ++readied; });
    (void)guide.PowerUpClicked().Add([&] { ++clicked; });
    (void)guide.PowerUpActivated().Add([&] { ++activated; });
    // The counters expect 1, 1 and 0: the earlier ready call came before any handler was added and
    // is not replayed, and activation raises no event.
    guide.PowerUpReady();
    guide.PowerUpClick();
    guide.PowerUpActivate();
    EXPECT_EQ(std::make_tuple(readied, clicked, activated), std::make_tuple(1, 1, 0));

    // The step is refused and the current one stays 0, so a caller cannot move the guide forward.
    EXPECT_FALSE(guide.TrySetStep(3));
    EXPECT_EQ(guide.CurrentStep(), 0);
    EXPECT_FALSE(guide.IsActiveNow() || guide.IsStarted() || guide.IsHudLocked() ||
                 guide.IsNeedToShowPostTutorial());
    EXPECT_EQ(guide.SkipTimeout(), 5);
    EXPECT_FALSE(guide.OnboardingFunnelConfig().ftue());
    guide.PostTutorialStart();
    guide.DaubCell(13, true);
    guide.ClearHintsData();
    // The whole list is compared, in call order. The ready and click calls, the refused step and
    // ClearHintsData must therefore leave no line, while the other three leave one apiece.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"DEBUG|MockPostTutorialService.PowerUpActivate",
                                                     "DEBUG|MockPostTutorialService.PostTutorialStart",
                                                     "DEBUG|MockPostTutorialService.DaubCell"}));
}

// Tries to switch two steps off and to start the animation, and expects no visible state to move.
TEST(MockFeaturesUnlockServiceTest, EveryStepIsSeenWhateverIsSet) {
    Application::Testing::AppLogCapture log;
    MockFeaturesUnlockService unlocks;
    unlocks.Initialize();
    int changes = 0;
    (void)unlocks.OnChangeToSeenState().Add([&](FeaturesUnlockSteps) { ++changes; });
    for (const FeaturesUnlockSteps step :
         {FeaturesUnlockSteps::Cards2, FeaturesUnlockSteps::LeaguesPopupReward}) {
        // Off is the value written because it differs from the Seen that is read back; writing
        // Seen would prove nothing.
        unlocks.SetStepState(step, Application::FeatureUnlockStepStates::Off);
        EXPECT_EQ(unlocks.CheckStep(step), Application::FeatureUnlockStepStates::Seen);
    }
    EXPECT_FALSE(unlocks.IsAnimationNow().Value());
    unlocks.AnimationStart();
    EXPECT_FALSE(unlocks.IsAnimationNow().Value());
    EXPECT_EQ(changes, 0);
    // Two steps were set, one call for each, so two lines are expected: the call is logged even
    // though it changes nothing.
    EXPECT_EQ(log.Count("MockFeaturesUnlockService.SetStepState"), 2);
    unlocks.Dispose();
}

// The flag is driven through false, true and false again, so both directions of the write are
// covered.
TEST(MockWaitingFlowsServiceTest, KeepsOnlyTheShowGameFlagAndTheNamePromptEndsAtOnce) {
    MockWaitingFlowsService flows;
    EXPECT_FALSE(flows.IsShowGameActiveNow());
    flows.SetIsShowGameActiveNow(true);
    EXPECT_TRUE(flows.IsShowGameActiveNow());
    flows.SetIsShowGameActiveNow(false);
    EXPECT_FALSE(flows.IsShowGameActiveNow());
    EXPECT_EQ(flows.SlotGameId(), 1);
    bool closed = false;
    // The stream finishes with one value, but the callback passed in is not run; code that waits
    // for the callback instead of the stream would wait in vain.
    EXPECT_EQ(Drain(flows.ShowChangeName([&] { closed = true; })), std::make_pair(1, true));
    EXPECT_FALSE(closed);
}

}  // namespace
}  // namespace Tovak::Mock
