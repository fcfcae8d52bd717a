/*
 * Tests the chain the lobby runs after Initialize, the tutorial decision that ends it, and the
 * back key and store button. A test shapes the player's record, the tutorial and the onboarding
 * funnel on the fixture, starts the service and reads the results. `plays` tells the endings
 * apart: {true} means play was allowed at once, {false, true} that the reward sequence held it
 * back first, and an empty list that the lobby gave no answer. Tests that show the welcome bonus
 * must run the clock past its two-second wait to see the later steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "lobby/tests/LobbyFixture.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"

namespace Tovak::Application::Testing {
namespace {

using Framework::TutorialState;

// For the fakes that keep their own call lists and so are not reached by the fixture's Has.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A first entry: level 1, the welcome bonus on in the lobby, an inviter with a name.
void FirstEntry(LobbyFixture& f) {
    // A reference into the fake, so these settings are what the service will read.
    Api::OnboardingFunnelConfig& funnel = f.postTutorial->funnel;
    funnel.set_welcome_bonus_popup(true);
    funnel.set_show_in(Api::onboarding_funnel_lobby);
    funnel.add_welcome_bonus_reward()->set_amount(500);
    // The three "shown" flags of the record are left unset, which makes each first-entry step due.
    f.player->record->IsUniquePlayer = true;
    f.player->record->InviterId = "inviter-1";
    auto inviter = std::make_shared<Api::InviterInfoResponse>();
    inviter->set_player_name("Rosa");
    f.friends->inviter = inviter;
}

TEST(LobbyStartUp, FirstEntryRunsTheChainInOrderAndWaitsTwoSecondsAfterTheWelcomeBonus) {
    LobbyFixture f;
    FirstEntry(f);
    // Start without settling, so the state before the first frame can be checked.
    f.Start();
    EXPECT_TRUE(f.journal->empty()) << "the chain starts one frame after Initialize";
    f.driver.StepFrames(2);

    // The exact list also proves that nothing after the welcome bonus has run yet.
    EXPECT_EQ(*f.journal, (std::vector<std::string>{"UpdateCrmPopupsData", "UpdateInfo", "RefreshActiveEvents"}));
    // A single false: the lobby takes the loading screen down once and does not raise it during
    // the chain.
    EXPECT_EQ(f.loading->calls, std::vector<bool>{false});
    EXPECT_EQ(f.hostLoading->calls, std::vector<bool>{false});
    EXPECT_EQ(f.popUps.record->shown, std::vector<std::string>{"WelcomeBonus"});
    EXPECT_EQ(f.topHud->showTopHudCalls, std::vector<bool>{true});
    // Set while the chain still waits, so the flag doesn't depend on the later steps.
    EXPECT_TRUE(f.player->record->IsWelcomePopupShown);
    EXPECT_TRUE(f.log.HasLineContaining("loading_end"));

    // Stops just short of the two seconds; the next 0.2 seconds carry the clock to 2.1, past the
    // wait.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1.9));
    EXPECT_FALSE(f.Has("GetInviterInfo"));
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
    EXPECT_TRUE(f.Has("GetInviterInfo"));
    EXPECT_EQ(f.popUps.record->shown, (std::vector<std::string>{"WelcomeBonus", "FriendInvitee"}));
    EXPECT_TRUE(f.Has("ShowFriendsPopUp(3, false, false)"));
    EXPECT_TRUE(f.Has("ShowPendingReferralLoginRewards"));
    EXPECT_TRUE(f.player->record->IsInviteePopupShown);
    EXPECT_TRUE(f.player->record->IsReferralPopupShown);
    // Three saves for three flags: welcome, invitee and referral.
    EXPECT_EQ(std::count(f.player->calls.begin(), f.player->calls.end(), "SaveClientPlayerData()"), 3);
    // Never played: play allowed at once, no reward sequence, not the back key's closable.
    EXPECT_EQ(f.plays, std::vector<bool>{true});
    // The record has no rounds played, which is what keeps the reward sequence away.
    EXPECT_FALSE(f.Has("FetchRewards"));
    EXPECT_FALSE(f.Registered());
}

TEST(LobbyStartUp, ReturningPlayerSeesNoFirstEntryPopUpsAndGetsTheRewardSequence) {
    LobbyFixture f;
    FirstEntry(f);
    // Same player as in the first entry, but with each flag already set, so the flags alone must
    // hold the pop-ups back.
    f.player->record->IsWelcomePopupShown = true;
    f.player->record->IsInviteePopupShown = true;
    f.player->record->IsReferralPopupShown = true;
    // More than zero rounds leads to the reward sequence at the end of the chain.
    f.player->record->BingoRoundsPlayed = 4;
    f.StartAndSettle();

    EXPECT_TRUE(f.popUps.record->shown.empty());
    EXPECT_FALSE(f.Has("GetInviterInfo"));
    EXPECT_FALSE(f.Has("ShowFriendsPopUp(3, false, false)"));
    EXPECT_TRUE(f.Has("FetchRewards"));
    // Play is refused while the rewards are handled and allowed when they are done.
    EXPECT_EQ(f.plays, (std::vector<bool>{false, true}));
    // Only the path through the reward sequence registers the lobby for the back key.
    EXPECT_TRUE(f.Registered());
}

// The flags are set and stored whatever follows: a welcome bonus switched off, a player who played before the
// friends pop-up, an inviter without a name.
TEST(LobbyStartUp, FirstEntryFlagsAreSetEvenWhenNothingShows) {
    LobbyFixture f;
    FirstEntry(f);
    f.postTutorial->funnel.set_welcome_bonus_popup(false);
    // This is the count in the player state, not the record's BingoRoundsPlayed. It holds back the
    // friends pop-up, while the reward sequence goes by the record.
    f.playerViewModel->playerState->set_round_played(2);
    auto nameless = std::make_shared<Api::InviterInfoResponse>();
    f.friends->inviter = nameless;
    // The three frames reach the end of the chain, since a welcome bonus that doesn't show brings
    // no two-second wait.
    f.StartAndSettle();

    EXPECT_TRUE(f.popUps.record->shown.empty());
    EXPECT_FALSE(f.Has("ShowFriendsPopUp(3, false, false)"));
    // The inviter is still requested; the missing name is found only in the reply and then stops
    // the pop-up.
    EXPECT_TRUE(f.Has("GetInviterInfo"));
    EXPECT_TRUE(f.player->record->IsWelcomePopupShown);
    EXPECT_TRUE(f.player->record->IsInviteePopupShown);
    EXPECT_TRUE(f.player->record->IsReferralPopupShown);
}

TEST(LobbyStartUp, FailedInviterRequestIsLoggedAndTheChainGoesOn) {
    LobbyFixture f;
    FirstEntry(f);
    // Switched off to avoid the wait after the bonus, so the failing request falls within the
    // settled frames.
    f.postTutorial->funnel.set_welcome_bonus_popup(false);
    f.friends->inviterFailure = std::make_exception_ptr(std::runtime_error("offline"));
    f.StartAndSettle();

    EXPECT_TRUE(f.log.HasLineContaining("ShowInviteePopup error"));
    // The step after the failed one still runs, and the line below shows that the chain reaches
    // its end.
    EXPECT_TRUE(f.Has("ShowPendingReferralLoginRewards"));
    EXPECT_EQ(f.plays, std::vector<bool>{true});
}

// One row of the decision table: the state the fakes are put in before the start, and the one
// outcome expected from it.
struct DecisionCase {
    const char* name;
    bool finished;
    bool ftue;
    bool postTutorial;
    TutorialState state;
    bool checkpoint;
    int roundsPlayed;
    bool deepLinkToRoom;
    // What the decision does: "tutorial", "guidance", "rewards", "play", "deep link" or "nothing"; a
    // checkpoint the tutorial's finish left open is closed first ("closed, rewards", "closed, play").
    const char* outcome;
};

class LobbyTutorialDecision : public testing::TestWithParam<DecisionCase> {};

TEST_P(LobbyTutorialDecision, DecidesBetweenTutorialGuidanceRewardsAndPlay) {
    const DecisionCase& c = GetParam();
    LobbyFixture f;
    // Everything is set before the start, because the decision is taken inside the frames that
    // StartAndSettle runs.
    f.tutorial->isTutorialFinished = c.finished;
    f.postTutorial->funnel.set_ftue(c.ftue);
    f.postTutorial->isNeedToShowPostTutorial = c.postTutorial;
    f.tutorial->currentState = c.state;
    f.tutorial->checkpoint = c.checkpoint;
    f.player->record->BingoRoundsPlayed = c.roundsPlayed;
    f.deepLinks->needGoToGame = c.deepLinkToRoom;
    f.StartAndSettle();

    const std::string closed = "closed, ";
    // Searching from position 0 backwards makes this a prefix test. "closed, rewards" gives closes
    // = true and the outcome "rewards"; "play" gives false and stays as it is.
    const bool closes = std::string(c.outcome).rfind(closed, 0) == 0;
    const std::string outcome = closes ? std::string(c.outcome).substr(closed.size()) : std::string(c.outcome);
    // Expected in every row: the finish is triggered whatever is decided afterwards.
    EXPECT_TRUE(Contains(f.tutorial->calls, "TriggerTutorialFinish"));
    // Comparing with == checks both sides: the call must be there for its own outcome and absent
    // for the others.
    EXPECT_EQ(Contains(f.tutorial->calls, "TriggerTutorial"), outcome == "tutorial");
    EXPECT_EQ(f.Has("PostTutorialStart"), outcome == "guidance");
    // Guidance closes this pop-up as part of its own start, the "closed" rows because of the open
    // checkpoint.
    EXPECT_EQ(Contains(f.tutorial->calls, "CloseLiveComingSoonPopup"), outcome == "guidance" || closes);
    EXPECT_EQ(f.Has("FetchRewards"), outcome == "rewards");
    // Whenever the lobby is reached past the tutorial, the golden ball drop's buttons get their event.
    EXPECT_EQ(f.Has("GetEventConfig"), outcome == "rewards" || outcome == "play" || outcome == "guidance");
    // Tutorial, deep link and nothing expect an empty list: in those cases the lobby doesn't allow
    // play itself.
    const std::vector<bool> expectedPlays = outcome == "rewards"                             ? std::vector<bool>{false, true}
                                            : outcome == "play" || outcome == "guidance" ? std::vector<bool>{true}
                                                                                         : std::vector<bool>{};
    EXPECT_EQ(f.plays, expectedPlays);
    EXPECT_EQ(f.Registered(), outcome == "rewards");
}

// Neighbouring rows often differ in one value, which is then what decides. A due tutorial wins
// over due guidance; a passed tutorial gives play with 0 rounds and rewards with 1; the same
// player with a deep link into a room gets neither. With the tutorial unfinished and ftue off,
// nothing happens.
INSTANTIATE_TEST_SUITE_P(
    Table, LobbyTutorialDecision,
    testing::Values(
        DecisionCase{"TutorialDue", false, true, false, TutorialState::NeverRun, false, 0, false, "tutorial"},
        DecisionCase{"TutorialDueBeforeGuidance", false, true, true, TutorialState::NeverRun, false, 0, false,
                     "tutorial"},
        DecisionCase{"GuidanceDue", true, true, true, TutorialState::Passed, false, 3, false, "guidance"},
        DecisionCase{"PassedNeverPlayed", true, true, false, TutorialState::Passed, false, 0, false, "play"},
        DecisionCase{"PassedPlayedBefore", true, true, false, TutorialState::Passed, false, 1, false, "rewards"},
        DecisionCase{"AllPopupsFinishedPlayed", true, true, false, TutorialState::AllPopupsFinished, false, 1,
                     false, "rewards"},
        DecisionCase{"SceneFinishedPlayed", true, true, false, TutorialState::SceneFinished, false, 1, false,
                     "rewards"},
        // The lobby after the tutorial's scene, which started the guided round itself.
        DecisionCase{"SceneFinishedWithCheckpoint", true, true, false, TutorialState::SceneFinished, true, 1, false,
                     "closed, rewards"},
        DecisionCase{"SceneFinishedWithCheckpointNeverPlayed", true, true, false, TutorialState::SceneFinished, true,
                     0, false, "closed, play"},
        DecisionCase{"DeepLinkIntoRoom", true, true, false, TutorialState::Passed, false, 1, true, "deep link"},
        DecisionCase{"NeverRunWithoutFtue", false, false, false, TutorialState::NeverRun, false, 0, false,
                     "nothing"},
        DecisionCase{"SceneStartedWithoutFtue", false, false, false, TutorialState::SceneStarted, false, 0, false,
                     "nothing"}),
    [](const testing::TestParamInfo<DecisionCase>& info) { return info.param.name; });

TEST(LobbyStartUp, TutorialFinishedLaterStartsTheGuidanceWhenDue) {
    LobbyFixture f;
    f.tutorial->isTutorialFinished = false;
    f.tutorial->currentState = TutorialState::NeverRun;
    f.StartAndSettle();
    // Confirms that the first decision was the tutorial, so the guidance below can only come from
    // the finish event.
    ASSERT_TRUE(Contains(f.tutorial->calls, "TriggerTutorial"));
    // Changed after the first decision, so the event must make the service look at the flag again.
    f.postTutorial->isNeedToShowPostTutorial = true;
    f.tutorial->onTutorialFinished.Raise();
    EXPECT_TRUE(f.Has("PostTutorialStart"));
}

TEST(LobbyStartUp, TutorialSkippedOnItsFirstPopUpsRunsTheRewardSequence) {
    LobbyFixture f;
    f.tutorial->isTutorialFinished = false;
    f.tutorial->currentState = TutorialState::NeverRun;
    f.StartAndSettle();
    // Rules out that the sequence already ran at start-up.
    ASSERT_FALSE(f.Has("FetchRewards"));
    // Set before the event is raised, so a handler that asks the tutorial finds it finished.
    f.tutorial->isTutorialFinished = true;
    f.tutorial->onStateChanged.Raise(TutorialState::SkipedOnFirstPopups);
    // The sequence needs frames to run; raising the event alone is not taken as enough.
    f.driver.StepFrames(2);
    EXPECT_TRUE(f.Has("FetchRewards"));
    // The same two values as for a returning player: refused during the rewards, then allowed.
    EXPECT_EQ(f.plays, (std::vector<bool>{false, true}));
}

// A step that fails in a way its own service does not handle: logged, both loading screens come down, and
// the chain goes on to the tutorial decision, so a player who never played may play. The loading's end is
// reported once, also when the step failed after it.
struct FailingStep {
    const char* name;
    // A plain function pointer, so the cases below must be lambdas without captures and work only
    // on the fixture they are given.
    void (*fail)(LobbyFixture&);
};

class LobbyFailingChainStep : public testing::TestWithParam<FailingStep> {};

TEST_P(LobbyFailingChainStep, LoadingScreensComeDownAndPlayIsAllowed) {
    LobbyFixture f;
    // Prepares the failure before the start, while the step has not run yet.
    GetParam().fail(f);
    f.StartAndSettle();
    EXPECT_TRUE(f.log.HasLineContaining("Lobby start-up step failed"));
    // Checked before back(), which is undefined on an empty list.
    EXPECT_FALSE(f.loading->calls.empty());
    EXPECT_FALSE(f.loading->calls.back());
    EXPECT_FALSE(f.hostLoading->calls.empty());
    EXPECT_FALSE(f.hostLoading->calls.back());
    // Shows that the chain went on past the failed step to the tutorial decision.
    EXPECT_TRUE(Contains(f.tutorial->calls, "TriggerTutorialFinish"));
    // The record has no rounds in these cases, so the decision is to allow play at once.
    EXPECT_EQ(f.plays, std::vector<bool>{true});
    EXPECT_EQ(f.log.Count("loading_end"), 1);
}

// Makes the exception without throwing it here; it surfaces when the fake delivers it to the
// service.
std::exception_ptr Failure() {
    return std::make_exception_ptr(std::runtime_error("step failed"));
}

// The failures are spread along the chain: its first two requests, the pop-up in the middle and
// the referral rewards near the end.
INSTANTIATE_TEST_SUITE_P(
    Steps, LobbyFailingChainStep,
    testing::Values(FailingStep{"CrmData", [](LobbyFixture& f) { f.crm->updateCrmPopupsDataFailure = Failure(); }},
                    FailingStep{"ReferralTrack", [](LobbyFixture& f) { f.friends->updateInfoFailure = Failure(); }},
                    FailingStep{"WelcomeBonusPopUp",
                                [](LobbyFixture& f) {
                                    // Without a first entry the welcome bonus would not be opened
                                    // and the prepared failure would not be met.
                                    FirstEntry(f);
                                    f.popUps.economy->welcomeBonusReply = Rx::Observable<>::Throw(Failure());
                                }},
                    FailingStep{"ReferralLogInRewards",
                                [](LobbyFixture& f) {
                                    // Queued under the name of one call, so the other reward calls
                                    // are not affected.
                                    f.rewards->replies["ShowPendingReferralLoginRewards"].push_back(
                                        Rx::Observable<>::Throw(Failure()));
                                }}),
    [](const testing::TestParamInfo<FailingStep>& info) { return info.param.name; });

TEST(LobbyService, BackKeyShowsTheExitPopUpWhoseConfirmationQuits) {
    LobbyFixture f;
    // One round played leads to the reward sequence, which is what registers the lobby for the
    // back key.
    f.player->record->BingoRoundsPlayed = 1;
    f.StartAndSettle();
    ASSERT_TRUE(f.Registered());
    f.closables->PressBack();
    EXPECT_EQ(f.genericPopUps->shown.back(), "Exit: ");
    // Presses the pop-up's confirm button; the exit is counted by the fixture and not carried out.
    f.genericPopUps->lastConfirmAction();
    EXPECT_EQ(f.exits, 1);
    f.Stop();
    // Stopping the service also ends its registration, so the back key no longer reaches it.
    EXPECT_FALSE(f.Registered());
}

TEST(LobbyService, StoreButtonOpensTheOffersUnlessTheGuidanceLocksTheHud) {
    LobbyFixture f;
    f.StartAndSettle();
    // The guidance stays active through the whole test and only the lock changes, so the lock is
    // what decides.
    f.postTutorial->isActiveNow = true;
    f.postTutorial->isHudLocked = true;
    f.service->OpenStore();
    // The locked press is dropped, not remembered: after the unlock there is exactly one opening,
    // from the second press.
    EXPECT_TRUE(f.store->openings.empty());
    f.postTutorial->isHudLocked = false;
    f.service->OpenStore();
    // An assertion that ends the test on failure, since the next lines read the first element.
    ASSERT_EQ(f.store->openings.size(), 1u);
    EXPECT_EQ(f.store->openings[0].first, Framework::StoreType::Offers);
    EXPECT_FALSE(f.store->openings[0].second);
}

}  // namespace
}  // namespace Tovak::Application::Testing
