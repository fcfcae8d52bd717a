/*
 * Runs the lobby's reward sequence from start to end and checks the order of its steps, its
 * conditions, its failures and an unload halfway. Each test arranges the fixture's services first
 * and only then starts the lobby, because the start already sets the sequence going. Afterwards it
 * compares records: the journal holds the calls that were made, the log holds a line per named
 * step, and plays holds the values raised for whether play is allowed. A full run leaves false and
 * then true in plays, so a lone false means the sequence is still under way.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "lobby/tests/LobbyFixture.h"
#include "platform/rx/Subject.h"

namespace Tovak::Application::Testing {
namespace {

// Both the filter and the expected result of SequenceLog. A step whose name is absent here is
// dropped from the comparison, so a new step has to be added at its place in this order to be
// checked. GetEventConfig and FetchRewards are left out and are checked through the journal or the
// error lines instead.
const std::vector<std::string> SequenceLines = {
    "ClaimPendingRewards",
    "ShowDailyBonus",
    "ShowPendingDeepLinkRewards",
    "ShowPendingGenericRewards",
    "ShowPendingLeagueChangeRewards",
    "ShowPendingLeagueCompleteRewards",
    "ShowPendingWheelGameRewards",
    "ShowPendingEventRewards",
    "ShowSoftUpdateReward",
    "ShowPendingMomentsPackPurchased",
    "ShowPendingEggs",
    "ShowPendingEggOpenedReward",
    "ShowPendingWildEggOpenedReward",
    "ShowPendingWildEggReward",
    "ShowPendingGoldenBallEventFinishReward",
    "ShowPendingPremiumDailyBonusMegaReward",
    "TriggerDeepLinkCrmPopup",
    "_specialOfferViewModel",
};

// The information lines of the sequence, in order.
std::vector<std::string> SequenceLog(const LobbyFixture& f) {
    // The set only answers whether a line is a step name. The order and any repeats come from the
    // log itself, so a step that is swapped or run twice makes the result differ from
    // SequenceLines.
    const std::set<std::string> names(SequenceLines.begin(), SequenceLines.end());
    std::vector<std::string> lines;
    for (const std::string& line : f.log.Lines()) {
        // Searching backwards from position 0 can match only at the start of the line. The prefix
        // has five characters, so "INFO|ShowPendingEggs" is compared as "ShowPendingEggs", and the
        // whole message must equal a step name.
        if (line.rfind("INFO|", 0) == 0 && names.count(line.substr(5)) > 0) {
            lines.push_back(line.substr(5));
        }
    }
    return lines;
}

// A returning player whose sequence runs from the tutorial decision.
struct RewardSequence : LobbyFixture {
    // The base is constructed first, so the player's record already exists here, and the value is
    // in place before a test calls Start.
    RewardSequence() { player->record->BingoRoundsPlayed = 2; }
};

// Uses Start and single frames instead of StartAndSettle, so that the state between blocking play
// and the first step can be seen.
TEST(LobbyRewardSequence, NothingPendingStillWaitsAFrameAndForAllPopUpsThenAllowsPlay) {
    RewardSequence f;
    f.Start();
    f.driver.StepFrames(1);
    // After the first frame play is blocked but no step has run; the second frame carries the
    // sequence to its end. Stopping here on a mismatch keeps the later checks from reporting on a
    // run that began differently.
    ASSERT_EQ(f.plays, std::vector<bool>{false});
    EXPECT_FALSE(f.Has("GetEventConfig")) << "one frame after play is blocked";
    f.driver.StepFrames(1);
    EXPECT_EQ(SequenceLog(f), SequenceLines);
    EXPECT_EQ(f.overlay->waits, 1);
    EXPECT_EQ(f.plays, (std::vector<bool>{false, true}));
    EXPECT_TRUE(f.Registered());
    EXPECT_TRUE(f.log.HasLineContaining("lobby_enter"));
    EXPECT_TRUE(f.log.HasLineContaining("rewards_claimed_in_lobby"));
    // The pending rewards in their order, the event rewards going to the inbox.
    const std::vector<std::string> expected = {
        "GetEventConfig", "FetchRewards", "ShowPendingRoundRewards", "ShowPendingSlotRoomBonusRoundReward",
        "ShowPendingStudioRewards", "ShowPendingCollectionRewards", "ShowPendingLogInRewards",
        "ShowPendingLogInBonusRewards", "ShowPendingCalendarRewards(false)", "ShowPendingLevelUpRewards",
        "ShowPendingBingoHallMilestoneRewards", "ShowPendingBingoHallPullTabRewards",
        "ShowPendingDeepLinkRewards", "ShowPendingGenericRewards", "ShowPendingLeagueChangeRewards",
        "ShowPendingLeagueCompleteRewards", "ShowPendingWheelGameRewards", "ShowPendingEventRewards(true)",
        "ShowSoftUpdateReward", "ShowPendingMomentsPackPurchased", "ShowPendingEggs",
        "ShowPendingEggOpenedReward", "ShowPendingWildEggOpenedReward", "ShowPendingWildEggReward",
        "ShowPendingGoldenBallEventFinishReward", "ShowPendingPremiumDailyBonusMegaReward",
        "TriggerDeepLinkCrmPopup", "TriggerCrmPopup(10)"};
    // The journal also records calls outside this list, so only the expected ones are kept before
    // comparing. Repeats are kept too: a second "FetchRewards" would make the lists unequal.
    std::vector<std::string> sequence;
    for (const std::string& line : *f.journal) {
        if (std::find(expected.begin(), expected.end(), line) != expected.end()) {
            sequence.push_back(line);
        }
    }
    EXPECT_EQ(sequence, expected);
    // The waiting indicator goes on once and off once over the whole sequence, not once per step.
    EXPECT_EQ(f.transparent->waitingCalls, (std::vector<bool>{true, false}));
}

// Sets several conditions at once, some that call for a pop-up and some that suppress one, and
// checks that each is judged on its own within a single run.
TEST(LobbyRewardSequence, ConditionalStepsShowOnlyWhatIsDue) {
    RewardSequence f;
    f.playerViewModel->usedRefCode = "CODE1";
    f.playerViewModel->playerState->set_ref_reward_collected(true);
    f.dailyBonus->isDailyBonusReady = true;
    f.offers->isOfferReady = true;
    // Ready and purchased together: the purchase wins and the pack stays closed.
    // StarterPackIsOfferedWhenReadyAndNotPurchased covers the ready flag without the purchase.
    f.offers->isOfferPurchased = true;
    f.goldenBall->isActive = true;
    f.pullTab->isEnabled = true;
    f.pullTab->isIntroSeen = true;
    f.crm->anyPopupTriggered = true;
    f.StartAndSettle();

    EXPECT_EQ(f.genericPopUps->shown.front(), "Info: Attention!, You have already used the invite code, ");
    EXPECT_TRUE(f.Has("UpdateUsedRefCode()"));
    EXPECT_EQ(f.dailyBonus->calls, std::vector<std::string>{"ShowDailyBonus"});
    EXPECT_TRUE(f.Has("ShowCrmPopup(1)"));
    EXPECT_FALSE(f.Has("OpenPopup(com.tovak.starterpack.1)")) << "a purchased starter pack is not offered";
    EXPECT_TRUE(f.Has("GoldenBall ShowPopUp"));
    // The golden ball's entry just above ends in the same word, so this check can hold only while
    // Has compares whole journal entries rather than parts of them.
    EXPECT_FALSE(f.Has("ShowPopUp")) << "the pull-tab introduction was seen";
    EXPECT_EQ(f.plays.back(), true);
}

// The pull-tab introduction is offered once, kept on the device: a player who left its practice card untorn
// is not sent to its rules again at the next return to the lobby, in this run or the next.
TEST(LobbyRewardSequence, ThePullTabIntroductionIsOfferedOnce) {
    // One fixture serves both starts, because what the first run keeps on the device has to be
    // there for the second.
    RewardSequence f;
    f.pullTab->isEnabled = true;
    f.StartAndSettle();
    EXPECT_EQ(f.Count("ShowPopUp"), 1) << "offered at the first return";
    EXPECT_EQ(f.plays.back(), true);
    f.Stop();
    f.StartAndSettle();
    // The count spans both runs: the one entry is from the first start, and a second offer would
    // make it two.
    EXPECT_EQ(f.Count("ShowPopUp"), 1) << "not offered again";
    EXPECT_EQ(f.plays.back(), true);
}

TEST(LobbyRewardSequence, StarterPackIsOfferedWhenReadyAndNotPurchased) {
    RewardSequence f;
    f.offers->isOfferReady = true;
    f.StartAndSettle();
    EXPECT_TRUE(f.Has("OpenPopup(com.tovak.starterpack.1)"));
}

// One row of the table below: the event's end time as text, whether the event asks for its
// tutorial, and whether the pop-up is expected. The name becomes part of the test's name, so it
// must be unique in the table and hold only letters, digits or underscores.
struct PartnersCase {
    const char* name;
    const char* endTime;
    bool showOnboarding;
    bool shown;
};

class LobbyPartnersTutorial : public testing::TestWithParam<PartnersCase> {};

// The pop-up needs both an end time that can be read and lies ahead, and the request for
// onboarding. "Ended" asks for it but ended in 2020, before the driver's clock, so nothing is
// shown. Play is allowed at the end in each case, including the one whose time cannot be parsed.
TEST_P(LobbyPartnersTutorial, ShowsOnlyForARunningEventThatAsksForIt) {
    const PartnersCase& c = GetParam();
    RewardSequence f;
    auto status = std::make_shared<Api::EventsStatusResponse>();
    status->mutable_partners_event_status()->set_end_time(c.endTime);
    status->mutable_partners_event_status()->set_show_onboarding(c.showOnboarding);
    // Must be set before the start, since StartAndSettle runs the whole sequence.
    f.eventStatus->status = status;
    f.StartAndSettle();
    const bool shown = std::find(f.popUps.record->shown.begin(), f.popUps.record->shown.end(),
                                 "PartnersTutorial") != f.popUps.record->shown.end();
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(f.plays.back(), true);
}

// The driver starts at 2024-01-01T00:00:00Z.
INSTANTIATE_TEST_SUITE_P(Cases, LobbyPartnersTutorial,
                         testing::Values(PartnersCase{"Running", "2030-01-01T00:00:00Z", true, true},
                                         PartnersCase{"NotAsked", "2030-01-01T00:00:00Z", false, false},
                                         PartnersCase{"Ended", "2020-01-01T00:00:00Z", true, false},
                                         PartnersCase{"Unparsable", "soon", true, false},
                                         PartnersCase{"NoEnd", "", true, false}),
                         [](const testing::TestParamInfo<PartnersCase>& info) { return info.param.name; });

// A failing step is logged and skipped; the end step always runs.
TEST(LobbyRewardSequence, FailingStepsAreSkippedAndTheEndStepRuns) {
    RewardSequence f;
    // The failures are spread over the run: two at its beginning and one among the reward steps,
    // so going on is checked both before and after the first rewards.
    f.goldenBall->eventConfigFailure = std::make_exception_ptr(std::runtime_error("config down"));
    f.rewards->replies["FetchRewards"].push_back(Rx::Observable<>::Throw(std::runtime_error("list down")));
    f.rewards->replies["ShowPendingWheelGameRewards"].push_back(
        Rx::Observable<>::Throw(std::runtime_error("wheel down")));
    f.StartAndSettle();
    EXPECT_TRUE(f.log.HasLineContaining("ERROR|Lobby reward step GetEventConfig failed"));
    EXPECT_TRUE(f.log.HasLineContaining("ERROR|Lobby reward step FetchRewards failed"));
    EXPECT_TRUE(f.log.HasLineContaining("ERROR|Lobby reward step ShowPendingWheelGameRewards failed"));
    // The wheel step fails, yet its name is still expected in the full list: the information line
    // does not depend on the step succeeding.
    EXPECT_EQ(SequenceLog(f), SequenceLines);
    EXPECT_EQ(f.transparent->waitingCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(f.plays, (std::vector<bool>{false, true}));
    EXPECT_TRUE(f.Registered());
}

// Not the lobby's: unloaded while a reward pop-up is open, the sequence finishes its steps but neither
// registers the gone lobby nor raises on it.
TEST(LobbyRewardSequence, LobbyUnloadedMidSequenceFinishesWithoutTouchingIt) {
    RewardSequence f;
    // A subject emits only when told to, so the sequence stays at ShowPendingRoundRewards, the
    // call after FetchRewards, until the test releases it.
    Rx::Subject<Rx::Unit> roundRewards;
    f.rewards->replies["ShowPendingRoundRewards"].push_back(roundRewards.AsObservable());
    f.StartAndSettle();
    // Shows that the sequence is still held. Had it already ended, plays would also contain true
    // and the unload below would not fall in the middle.
    ASSERT_EQ(f.plays, std::vector<bool>{false});
    f.Stop();
    // Comes after Stop on purpose: the step is released only once the lobby is gone, so what
    // follows runs without it.
    roundRewards.OnNext(Rx::Unit{});
    EXPECT_TRUE(f.Has("ShowPendingBingoHallPullTabRewards"));
    // The wait for the pop-ups lies behind the steps, so one wait shows that the sequence got to
    // its end.
    EXPECT_EQ(f.overlay->waits, 1);
    EXPECT_FALSE(f.Registered());
}

}  // namespace
}  // namespace Tovak::Application::Testing
