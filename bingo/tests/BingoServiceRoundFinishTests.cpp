/*
 * Plays bingo rounds against fakes and checks what the service does when the round ends. The fakes
 * write their calls into one shared list, which ChainLog reduces to the steps of the round's end,
 * so most tests compare that list with an expected order. PlayAndWin sets up a won round and
 * empties the records, then api->FinishRound delivers the end. With cards on the table and a next
 * round, the chain pauses until MiniGameAnimationsFinished, unless the lucky offer comes first;
 * without cards it runs to its last step inside FinishRound.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bingo/CardViewModel.h"
#include "bingo/testing/BingoServiceFixture.h"
#include "framework/Config.h"
#include "liveops/contracts/PullTabIntroductionOffer.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/Subject.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/common/ClientConfig.pb.h"

namespace Tovak::BingoClient {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Testing::MakeCard;
using Testing::MakeRound;
using ::testing::Not;
using ::testing::SizeIs;

// Steps 5 to 31 for a round without a log-in prompt, a CRM pop-up or a pull-tab intro.
const std::vector<std::string> StepsFrom5 = {
    "SetLoadingScreenActive(false)",
    "ShowPendingCollectionRewards",
    "ShowPendingRoundRewards",
    "ShowPendingStudioRewards",
    "ShowPendingLeagueChangeRewards",
    "ShowPendingLeagueCompleteRewards",
    "ShowPendingWheelGameRewards",
    "ShowPendingBingoHallMilestoneRewards",
    "ShowPendingBingoHallPullTabRewards",
    "UpdateInventory(false)",
    "ShowPendingLevelUpRewards",
    "RegisterNotificationsFromGame(won)",
    "UpdateBingoRoundsPlayed([rate-1 rate-2], room-7, host-3)",
    "ShowNotEnoughBoostersPopUp",
    "TriggerCrmPopup(6)",
    "FetchRewards",
    "ShowPendingLeagueChangeRewards",
    "ShowPendingLeagueCompleteRewards",
    "ShowPendingLevelUpRewards",
    "TryShowEmailSharePopUp",
    "RefreshActiveEvents",
    "ShowPendingEventRewards(false)",
    "ShowPendingWildEggReward",
    "ShowPendingGoldenBallEventFinishReward",
    "ShowAllNeededEventPopUps",
};

// The calls the round's end makes on its neighbours, as their fakes record them.
std::set<std::string> ChainCalls() {
    // The set holds whole lines, so steps that occur twice in StepsFrom5, such as FetchRewards,
    // collapse into one entry. A new step of the chain has to be added here or in StepsFrom5,
    // otherwise ChainLog drops it and no order check notices it.
    std::set<std::string> lines(StepsFrom5.begin(), StepsFrom5.end());
    // These lines come before step 5 or only in certain rounds. RegisterNotificationsFromGame
    // without "(won)" is the form recorded when nothing was won.
    lines.insert({"Show", "RoundFinish", "ShowWinnerPopUp(1, false)", "SetLoadingText(Please Wait...)",
                  "SetLoadingScreenActive(true)", "RegisterNotificationsFromGame", "ShowCrmPopup(2)",
                  "SetHandsActive(false, 0)", "SetLogInPromptShown()", "ShowLogInPromptPopUp", "ShowPopUp",
                  "JoinMainRoom"});
    return lines;
}

// Takes the first list by value, so a braced list at the call site becomes the vector that is
// extended, while StepsFrom5 stays unchanged for the other tests.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class BingoServiceRoundFinishTest : public Testing::BingoServiceFixture {
protected:
    // The pop-up fake writes into the same list as the other fakes, which makes the order between
    // pop-ups and other steps visible. The room, host and campaign ids set here reappear in the
    // UpdateBingoRoundsPlayed line of StepsFrom5, so both places have to change together.
    BingoServiceRoundFinishTest() {
        popUps->calls = calls;
        application->currentRoomGame = Framework::ShowGameModel{"room-7", "Lucky Lounge", {}};
        liveHostId = "host-3";
        crm->rateShowCampaignIds = {"rate-1", "rate-2"};
    }

    // The round started with card-a and card-b and balls 1 to 5; card-a's first row is daubed and won.
    // Each case of a table takes a round of its own, as the daubs are kept per round.
    void PlayAndWin(const std::string& roundId = "round-1") {
        // A start ten seconds in the past means the round is already running when it is joined.
        Api::RoundState state = State(MakeRound(roundId), -10);
        *state.add_cards() = MakeCard("card-a", roundId, 0);
        *state.add_cards() = MakeCard("card-b", roundId, 1);
        for (int ball = 1; ball <= 5; ++ball) {
            state.add_ball_calls(ball);
        }
        Join(state);
        // Cells 0 to 4 go with balls 1 to 5, the same pairing of cell and ball - 1 that the
        // scripted round uses.
        for (int cell = 0; cell < 5; ++cell) {
            service->DaubCell(0, cell);
        }
        service->MatchPatterns(0);
        Api::BingoCallResponse reply;
        reply.set_bingo(true);
        reply.set_place(1);
        // The reply has to be in place before CallBingo, because Return answers as soon as it is
        // subscribed to.
        api->bingoCallReply = Rx::Observable<>::Return(std::make_shared<Api::BingoCallResponse>(reply));
        service->CallBingo(0, false);
        // Setting up the round leaves calls and log lines of its own. Emptying both records lets a
        // test expect an exact list and count a message with SizeIs(1), even in the later cases of
        // a table.
        calls->clear();
        memory->Clear();
    }

    // The end of the round, with the next one (unless the room closes) and the winner's player id.
    Api::RoundFinishedNotification Finished(const std::string& roundId, const std::string& nextRoundId,
                                            const std::string& winnerId = "player-1") {
        Api::RoundFinishedNotification finished;
        finished.set_round_id(roundId);
        // An empty id leaves the next round and its start time unset, and that is how the tests
        // close the room.
        if (!nextRoundId.empty()) {
            *finished.mutable_next_round() = MakeRound(nextRoundId);
            finished.set_round_start_time(InSeconds(60));
        }
        // The single winner decides whose victory it is: the default "player-1" is the local
        // player, any other id makes the local player a loser even if a card of theirs has a
        // bingo.
        Api::RewardWinner& winner = *finished.add_winners();
        winner.set_player_id(winnerId);
        winner.set_place(1);
        return finished;
    }

    // Keeps the recorded order and matches whole lines, arguments included. ShowWinnerPopUp(2,
    // false), for example, is not in the set, so a changed argument shows up as a missing step
    // rather than as a different one. Look at the unfiltered calls when a step seems to be absent.
    std::vector<std::string> ChainLog() const {
        static const std::set<std::string> chainCalls = ChainCalls();
        std::vector<std::string> lines;
        std::copy_if(calls->begin(), calls->end(), std::back_inserter(lines),
                     [](const std::string& line) { return chainCalls.contains(line); });
        return lines;
    }
    bool InProgress() const { return service->IsRoundFinishRoutineInProgress().Value(); }
    // The cast is unchecked and the index has to be in range. Use it before the round's end is
    // delivered, since the change to the next round empties the list of cards.
    CardViewModel& Card(int index) { return static_cast<CardViewModel&>(*service->Cards()[index]); }
};

// Runs in two halves: what happens at once when the round ends, and what follows after the mini
// game's animations are over.
TEST_F(BingoServiceRoundFinishTest, AWinnersRoundEndRunsEveryStepInOrder) {
    PlayAndWin();
    std::vector<bool> progress;
    // The subscription reports the current value straight away, which accounts for the first false
    // in the expected false, true, false. The other two are the chain's start and end.
    auto watch =
        service->IsRoundFinishRoutineInProgress().Subscribe([&](bool on) { progress.push_back(on); });
    // This copy of the list keeps the finished cards alive. The service discards its own list
    // during the round's end, and the locks could not be checked afterwards without it.
    const std::vector<std::shared_ptr<ICardViewModel>> finishedCards = service->Cards().Items();

    api->FinishRound(Finished("round-1", "round-2"));

    EXPECT_TRUE(InProgress());
    EXPECT_TRUE(finishedCards[0]->IsLocked() && finishedCards[1]->IsLocked());
    EXPECT_THAT(service->Cards().Items(), IsEmpty());  // discarded at step 2
    EXPECT_EQ(service->RoundId(), "round-2");
    EXPECT_THAT(miniGameStates, Contains(Framework::MiniGameState::Disabled));
    EXPECT_THAT(ChainLog(), ElementsAre("RoundFinish"));  // step 3 waits for the mini game

    service->MiniGameAnimationsFinished();

    // FetchRewards is expected twice, once before the loading screen goes up and once more within
    // StepsFrom5.
    EXPECT_THAT(ChainLog(),
                ElementsAreArray(Joined({"RoundFinish", "ShowWinnerPopUp(1, false)", "FetchRewards",
                                         "SetLoadingText(Please Wait...)", "SetLoadingScreenActive(true)"},
                                        StepsFrom5)));
    EXPECT_FALSE(InProgress());
    EXPECT_THAT(progress, ElementsAre(false, true, false));
    // The logging context has moved on to the next round as well, so later log lines carry the id
    // of round-2.
    EXPECT_EQ(Logging::GlobalContext::Get("round_id"), Logging::PropertyValue(std::string("round-2")));
    EXPECT_THAT(Logged("DEBUG", "RunRoundFinishRoutine(): '"), SizeIs(1));
    EXPECT_THAT(Logged("DEBUG", "- isLuckyDaubTriggering: False"), SizeIs(1));
}

TEST_F(BingoServiceRoundFinishTest, TheLuckyOfferComesFirstWhileAFinishedCardIsStillPlayable) {
    struct Case {
        const char* name;
        bool available;
        bool cardBPlayable;
        bool offered;
    };
    const Case cases[] = {
        {"available with a playable card", true, true, true},
        {"available without a playable card", true, false, false},
        {"not available", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string roundId = std::string("round-") + c.name;
        PlayAndWin(roundId);
        luckyDaub->isLuckyDaubAvailableForPlayer = c.available;
        // Card 0 has already won in PlayAndWin, so card-b is the only one that can still be
        // playable. A bad bingo takes it out of play too.
        if (!c.cardBPlayable) {
            Card(1).SetCardState(Api::bad_bingo);
        }

        api->FinishRound(Finished(roundId, "round-2"));

        const std::vector<std::string> log = ChainLog();
        // front() on an empty vector is undefined, so the test has to stop here if nothing was
        // recorded.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front() == "Show", c.offered);
        // With the offer the mini game is not waited for; without it the chain waits.
        EXPECT_EQ(InProgress(), !c.offered);
        // In the cases without an offer this call ends the wait. In the offered case the chain is
        // already through, and the call must not start it again.
        service->MiniGameAnimationsFinished();
        EXPECT_FALSE(InProgress());
        EXPECT_THAT(
            Logged("DEBUG", c.offered ? "isLuckyDaubTriggering: True" : "isLuckyDaubTriggering: False"),
            SizeIs(1));
    }
}

// The local card-a has its bingo, but the winners name only player-9. The notification alone
// decides on the winner pop-up and the wait screen.
TEST_F(BingoServiceRoundFinishTest, ALoserSeesNoWinnerPopUpNorTheWaitScreen) {
    PlayAndWin();

    api->FinishRound(Finished("round-1", "round-2", "player-9"));
    service->MiniGameAnimationsFinished();

    // StepsFrom5 applies unchanged: the loading screen is switched off although it was never
    // switched on, and RegisterNotificationsFromGame still says "won" because of the bingo on
    // card-a.
    EXPECT_THAT(ChainLog(), ElementsAreArray(Joined({"RoundFinish", "FetchRewards"}, StepsFrom5)));
    EXPECT_EQ(transparentLoadingScreen->loadingText, "");
    EXPECT_FALSE(InProgress());
}

// The opposite of the loser's case: the player is among the winners but joined without cards, and
// a place in that list is not enough for the pop-up.
TEST_F(BingoServiceRoundFinishTest, AWinnerOfNoCardOfTheRoundSeesNoWinnerPopUp) {
    Join(State(MakeRound("round-1"), -10));
    calls->clear();

    api->FinishRound(Finished("round-1", "round-2"));  // no cards: no mini-game wait

    EXPECT_THAT(ChainLog(), Not(Contains("ShowWinnerPopUp(1, false)")));
    EXPECT_FALSE(InProgress());
}

TEST_F(BingoServiceRoundFinishTest, TheCrmPopUpAndThePullTabIntroShowWhenDue) {
    Join(State(MakeRound("round-1"), -10));
    // The pop-up and party flags are set before the round ends because the whole chain runs inside
    // FinishRound when there are no cards.
    crm->anyPopupTriggered = true;
    pullTabParty->isActive = true;
    pullTabParty->isEnabled = true;
    calls->clear();

    api->FinishRound(Finished("round-1", "round-2"));

    const std::vector<std::string> log = ChainLog();
    const auto crmStep = std::find(log.begin(), log.end(), "TriggerCrmPopup(6)");
    // Stops the test before std::next would step past the end of the list.
    ASSERT_NE(crmStep, log.end());
    EXPECT_EQ(*std::next(crmStep), "ShowCrmPopup(2)");
    EXPECT_EQ(log.back(), "ShowPopUp");
    EXPECT_THAT(log, Contains("RegisterNotificationsFromGame"));  // nothing won

    // The first end has made round-2 current, so the second one names it. With the introduction
    // seen, the chain ends one step earlier, at ShowAllNeededEventPopUps.
    pullTabParty->isIntroSeen = true;
    api->FinishRound(Finished("round-2", "round-3"));
    EXPECT_EQ(ChainLog().back(), "ShowAllNeededEventPopUps");
    // The calls were not cleared between the two ends, so this count covers both of them.
    EXPECT_EQ(Calls("ShowPopUp").size(), 1u);
}

// The introduction opens by itself once on the device: a player who leaves the practice card untorn does not
// meet it at every round's end, nor after the lobby has offered it.
TEST_F(BingoServiceRoundFinishTest, ThePullTabIntroIsOfferedOnceOnTheDevice) {
    Join(State(MakeRound("round-1"), -10));
    pullTabParty->isActive = true;
    pullTabParty->isEnabled = true;
    calls->clear();

    api->FinishRound(Finished("round-1", "round-2"));
    api->FinishRound(Finished("round-2", "round-3"));
    // isIntroSeen is still false here, unlike in the test above. What holds the second offer back
    // is the flag kept on the device.
    EXPECT_EQ(Calls("ShowPopUp").size(), 1u) << "the second round's end offers it no more";
    EXPECT_EQ(ChainLog().back(), "ShowAllNeededEventPopUps");

    // Emptying the flags puts the device back to the state before any offer. The next line then
    // takes the offer as the lobby would, and the round's end finds it already used.
    keptFlags->flags.clear();
    ASSERT_TRUE(Application::TakePullTabIntroductionOffer(keptFlags.get())) << "the lobby offers it first";
    api->FinishRound(Finished("round-3", "round-4"));
    EXPECT_EQ(Calls("ShowPopUp").size(), 1u);
    EXPECT_FALSE(InProgress());
}

TEST_F(BingoServiceRoundFinishTest, AnErrorBeforeStep25IsLoggedAndTheChainGoesOnThere) {
    PlayAndWin();
    // The queued error answers the first ShowPendingLeagueCompleteRewards. StepsFrom5 begins at
    // step 5 and this is its sixth entry, hence "step 10" in the logged message.
    rewards->replies["ShowPendingLeagueCompleteRewards"].push_back(
        Rx::Observable<>::Throw<Rx::Unit>(std::make_exception_ptr(std::runtime_error("league"))));

    api->FinishRound(Finished("round-1", "round-2"));
    service->MiniGameAnimationsFinished();

    // The failing call is still in the list because it was made before its error came back. From
    // there the log jumps straight to RefreshActiveEvents, leaving out the wheel rewards, the
    // level-ups and the second FetchRewards, among others.
    EXPECT_THAT(ChainLog(), ElementsAre("RoundFinish", "ShowWinnerPopUp(1, false)", "FetchRewards",
                                        "SetLoadingText(Please Wait...)", "SetLoadingScreenActive(true)",
                                        "SetLoadingScreenActive(false)", "ShowPendingCollectionRewards",
                                        "ShowPendingRoundRewards", "ShowPendingStudioRewards",
                                        "ShowPendingLeagueChangeRewards", "ShowPendingLeagueCompleteRewards",
                                        "RefreshActiveEvents", "ShowPendingEventRewards(false)",
                                        "ShowPendingWildEggReward", "ShowPendingGoldenBallEventFinishReward",
                                        "ShowAllNeededEventPopUps"));
    EXPECT_THAT(Logged("ERROR", "RunRoundFinishRoutine(): step 10 failed"), SizeIs(1));
    EXPECT_FALSE(InProgress());
}

// An observable that completes without a value must not strand the chain, or the progress flag
// would stay true and bingo calls would be refused in the next round. Each case therefore ends
// with InProgress() being false.
TEST_F(BingoServiceRoundFinishTest, TheChainAlwaysEndsInItsLastStep) {
    struct Case {
        const char* name;
        const char* operation;
        std::vector<Rx::Observable<Rx::Unit>> replies;
        const char* lastCall;
    };
    // Replies are listed in the order of the calls, so the first case lets the first fetch succeed
    // and leaves the second one empty. The last case fails beyond step 25, where there is no later
    // point to go on from: the failing call is itself the last one.
    const Case cases[] = {
        {"an empty second fetch",
         "FetchRewards",
         {Rx::Observable<>::ReturnUnit(), Rx::Observable<>::Empty<Rx::Unit>()},
         "ShowAllNeededEventPopUps"},
        {"an empty league pop-up",
         "ShowPendingLeagueChangeRewards",
         {Rx::Observable<>::Empty<Rx::Unit>()},
         "ShowAllNeededEventPopUps"},
        {"an error at step 27",
         "ShowPendingEventRewards(false)",
         {Rx::Observable<>::Throw<Rx::Unit>(std::make_exception_ptr(std::runtime_error("events")))},
         "ShowPendingEventRewards(false)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string roundId = std::string("round-") + c.name;
        PlayAndWin(roundId);
        // Removes what the previous case set up, so that only the operation under test behaves
        // unusually.
        rewards->replies.clear();
        rewards->replies[c.operation] = {c.replies.begin(), c.replies.end()};

        api->FinishRound(Finished(roundId, "round-2"));
        service->MiniGameAnimationsFinished();

        EXPECT_EQ(ChainLog().back(), c.lastCall);
        EXPECT_FALSE(InProgress());
    }
}

TEST_F(BingoServiceRoundFinishTest, BingoCallsAreRefusedWhileTheChainRuns) {
    PlayAndWin();
    Rx::Subject<Rx::Unit> winnerPopUp;
    // As long as this subject is silent the winner pop-up counts as open, which holds the chain at
    // that step with its progress flag set.
    popUps->closed = winnerPopUp.AsObservable();

    api->FinishRound(Finished("round-1", "round-2"));
    service->MiniGameAnimationsFinished();
    ASSERT_TRUE(InProgress());
    service->CallBingo(0, false);
    EXPECT_THAT(Logged("INFO", "Bingo call denied. Round Finish Routine is in Progress"), SizeIs(1));

    // Cleared before the emission, because the rest of the chain runs inside EmitAndComplete and a
    // later pop-up should not be tied to this subject.
    popUps->closed.reset();
    winnerPopUp.EmitAndComplete(Rx::Unit());
    EXPECT_FALSE(InProgress());
}

TEST_F(BingoServiceRoundFinishTest, LeavingTheSceneStopsTheChainWhereItStands) {
    PlayAndWin();
    Rx::Subject<Rx::Unit> winnerPopUp;
    popUps->closed = winnerPopUp.AsObservable();
    api->FinishRound(Finished("round-1", "round-2"));
    service->MiniGameAnimationsFinished();
    // Drops everything up to the open pop-up, so that whatever is recorded from here on was made
    // after the scene was left.
    calls->clear();

    // Dispose has to come before the pop-up closes. The emission that would otherwise carry the
    // chain on then has no effect.
    service->Dispose();
    winnerPopUp.EmitAndComplete(Rx::Unit());

    EXPECT_THAT(ChainLog(), IsEmpty());
    service.reset();
}

TEST_F(BingoServiceRoundFinishTest, TheLogInPromptFollowsTheConfiguredRoundUnlessALevelUpCameFirst) {
    Api::ClientConfig config;
    config.mutable_ftue();
    config.mutable_slots_config();
    config.set_game_websocket_url("wss://localhost/room");
    config.set_rounds_till_login_prompt(3);
    Framework::Config::SetClientConfig(&config);
    Join(State(MakeRound("round-1"), -10));
    // Counts over the current list of calls, so clearing that list also resets this count.
    auto prompted = [this] { return Calls("ShowLogInPromptPopUp").size(); };

    // These ends carry no round id and are still taken as the end of the current round, unlike one
    // with a different id. Two passes bring the counter to 2, one short of the configured 3.
    for (int round = 1; round <= 2; ++round) {
        api->FinishRound(Finished("", "round-" + std::to_string(round + 1)));
    }
    EXPECT_EQ(player->roundsPlayedBeforeLogInPrompt, 2);
    EXPECT_EQ(prompted(), 0u);

    // The third round end has a level-up pending at step 22.
    rewards->pendingLevelUpCount = 1;
    // The counter reaches the configured 3, but the pending level-up takes precedence and the
    // prompt is put off to a later round.
    api->FinishRound(Finished("", "round-4"));
    EXPECT_EQ(player->roundsPlayedBeforeLogInPrompt, 3);
    EXPECT_EQ(prompted(), 0u);

    // The fourth shows its level-up at step 15 only: nothing is pending at step 22.
    rewards->replies["ShowPendingLevelUpRewards"].push_back(Rx::Observable<>::Defer([this] {
        // Defer runs this body when the step is subscribed to, not when the reply is queued. The
        // count therefore stays at 1 until step 15 and is 0 by the time step 22 looks at it.
        rewards->pendingLevelUpCount = 0;
        return Rx::Observable<>::ReturnUnit();
    }));
    calls->clear();
    api->FinishRound(Finished("", "round-5"));
    // The counter stays at 3 instead of growing to 4, and the prompt that was put off is still
    // due.
    EXPECT_EQ(player->roundsPlayedBeforeLogInPrompt, 3);
    const std::vector<std::string> log = ChainLog();
    const auto prompt = std::find(log.begin(), log.end(), "SetHandsActive(false, 0)");
    ASSERT_NE(prompt, log.end());
    // Comparing four neighbouring entries shows that the prompt's steps follow each other directly
    // and that the e-mail pop-up comes right after them.
    EXPECT_THAT(std::vector<std::string>(prompt, prompt + 4),
                ElementsAre("SetHandsActive(false, 0)", "SetLogInPromptShown()", "ShowLogInPromptPopUp",
                            "TryShowEmailSharePopUp"));
    ASSERT_THAT(popUps->actions, SizeIs(1));
    // Runs the action handed to the pop-up, which gives the hands back. That call is not part of
    // ChainCalls, so it is read from the unfiltered list.
    popUps->actions[0]();
    EXPECT_EQ(calls->back(), "SetHandsActive(true, 0)");

    // The list was last cleared before the fourth end, so a count of 1 means that this further end
    // did not prompt again.
    api->FinishRound(Finished("", "round-6"));
    EXPECT_EQ(prompted(), 1u);
}

TEST_F(BingoServiceRoundFinishTest, TheRoundAnalyticsDescribeEveryCard) {
    PlayAndWin();
    // Marks three cells of card-b as missed. Cell 12 is the centre of the five by five card (2 * 5
    // + 2), so only cells 6 and 7 count and card_2 reports 2.
    Card(1).MissingDaubs()[6] = true;
    Card(1).MissingDaubs()[7] = true;
    Card(1).MissingDaubs()[12] = true;  // the free centre does not count

    // The mini game is never finished in this test, so the analytics must already have gone out
    // before the chain's wait.
    api->FinishRound(Finished("round-1", "round-2"));

    const auto sent = Sent(Framework::AnalyticsHook::round_finish);
    ASSERT_THAT(sent, SizeIs(1));
    std::vector<std::string> entries;
    for (const auto& [key, value] : sent[0].Data->Entries()) {
        entries.push_back(key + "=" + value.ToString());
    }
    // Card-a accounts for bingo_won=1 and its first row for daub_count=5, while card-b is the one
    // lost card. ElementsAre fixes the order of the entries as well as their values.
    EXPECT_THAT(entries, ElementsAre("bingo_won=1", "bingo_lost=1", "cards_played=2", "balls_called=5",
                                     "daub_count=5", "autobuy=False", "mode=normal", "buddy_won=0",
                                     "card_1=True,True,0,False", "card_2=False,False,2,False"));
    EXPECT_EQ(sent[0].ContextKeys.front(), "round_id");
}

TEST_F(BingoServiceRoundFinishTest, AnEndOfAnotherRoundIsIgnored) {
    PlayAndWin();

    // The current round is round-1, so this end is dropped as a whole: no change of round, no
    // calls and no analytics.
    api->FinishRound(Finished("round-0", "round-2"));

    EXPECT_EQ(service->RoundId(), "round-1");
    EXPECT_FALSE(InProgress());
    // Checks the unfiltered list, so even a call outside the chain would fail here.
    EXPECT_THAT(*calls, IsEmpty());
    EXPECT_THAT(Sent(Framework::AnalyticsHook::round_finish), IsEmpty());
}

TEST_F(BingoServiceRoundFinishTest, TheRoomsLiveShowIsOnAirWhenStartedOrItsHostChanged) {
    // The expected values alternate, so from the second status on, one that was ignored would
    // leave the previous value standing and fail.
    const std::pair<Api::LiveShowStatus, bool> cases[] = {
        {Api::started, true}, {Api::finished, false}, {Api::host_changed, true}, {Api::no_live_show, false}};
    for (const auto& [status, onAir] : cases) {
        auto show = std::make_shared<Api::LiveShowNotification>();
        show->set_status(status);
        liveShow->liveShowStatusChanged.Raise(show);
        EXPECT_EQ(service->IsLiveShow(), onAir) << static_cast<int>(status);
    }
}

TEST_F(BingoServiceRoundFinishTest, AClosedRoomShowsTheRewardsAndMovesToTheMainRoom) {
    struct Case {
        const char* name;
        bool live;
        std::vector<std::string> voices;
    };
    const Case cases[] = {
        {"no live show", false, {"PlayVoice(VORoundOver)"}},
        {"live show", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string roundId = std::string("round-") + c.name;
        PlayAndWin(roundId);
        // The flag is static and still true from the previous case. Without this reset the check
        // below would pass even if the round's end did not set it.
        Framework::Config::RoomClosed = false;
        auto show = std::make_shared<Api::LiveShowNotification>();
        show->set_status(c.live ? Api::started : Api::finished);
        // Raised in both cases, because the service keeps the live-show state from one round to
        // the next.
        liveShow->liveShowStatusChanged.Raise(show);
        ASSERT_EQ(service->IsLiveShow(), c.live);
        audio->calls.clear();

        api->FinishRound(Finished(roundId, ""));

        EXPECT_EQ(audio->calls, c.voices);
        EXPECT_TRUE(Framework::Config::RoomClosed);
        // A closed room has a shorter chain of its own: no RoundFinish, no wait for the mini game
        // although there are cards, fewer reward steps, and JoinMainRoom at the end.
        EXPECT_THAT(ChainLog(),
                    ElementsAre("ShowWinnerPopUp(1, false)", "FetchRewards", "SetLoadingText(Please Wait...)",
                                "SetLoadingScreenActive(true)", "SetLoadingScreenActive(false)",
                                "ShowPendingRoundRewards", "ShowPendingStudioRewards",
                                "ShowPendingLeagueChangeRewards", "ShowPendingLeagueCompleteRewards",
                                "ShowPendingLevelUpRewards", "JoinMainRoom"));
        EXPECT_FALSE(InProgress());
        EXPECT_THAT(Sent(Framework::AnalyticsHook::round_finish), IsEmpty());
        memory->Clear();
    }
}

TEST_F(BingoServiceRoundFinishTest, AClosedRoomReachesTheMainRoomAfterAFailureAndAfterTheSceneHasGone) {
    PlayAndWin();
    rewards->replies["ShowPendingStudioRewards"].push_back(
        Rx::Observable<>::Throw<Rx::Unit>(std::make_exception_ptr(std::runtime_error("studio"))));
    Rx::Subject<Rx::Unit> winnerPopUp;
    popUps->closed = winnerPopUp.AsObservable();

    // The chain now stands at the open winner pop-up, and the service is disposed of and released
    // while it waits. Unlike the ordinary chain, this one has to go on without the service, or the
    // player would be left in a closed room.
    api->FinishRound(Finished("round-1", ""));
    service->Dispose();
    service.reset();
    winnerPopUp.EmitAndComplete(Rx::Unit());

    const std::vector<std::string> log = ChainLog();
    // The studio error skips the remaining rewards and leads straight to JoinMainRoom. The closed
    // room's chain numbers its steps separately, so the same rewards that are step 8 in the
    // ordinary chain are step 4 here.
    EXPECT_THAT(log, Not(Contains("ShowPendingLeagueChangeRewards")));
    EXPECT_EQ(log.back(), "JoinMainRoom");
    EXPECT_THAT(Logged("ERROR", "RunRoundFinishRoutineWithRoomChange(): step 4 failed"), SizeIs(1));
}

// A whole round through the fakes: the join before the start, the balls, the daubs, a won bingo and the
// round's end to its last step, after which the next round takes bingo calls again.
TEST_F(BingoServiceRoundFinishTest, AScriptedRoundFromTheJoinToTheLastStep) {
    // The start lies 5 s ahead, so the join happens while the round is still waiting and
    // Advance(5) brings it to its start.
    Api::RoundState state = State(MakeRound("round-1"), 5);
    *state.add_cards() = MakeCard("card-a", "round-1", 0);
    Join(state);
    Advance(5);
    for (int ball = 1; ball <= 5; ++ball) {
        // Each ball is delivered before its cell is daubed: ball 1 goes with cell 0, ball 5 with
        // cell 4.
        Ball(Testing::MakeBall(ball, {}, 10 - ball));
        Advance(1);
        service->DaubCell(0, ball - 1);
    }
    // The newest ball comes first in the list.
    ASSERT_THAT(Balls(), ElementsAre(5, 4, 3, 2, 1));
    EXPECT_THAT(Calls("DaubCell("), SizeIs(5));
    Api::BingoCallResponse reply;
    reply.set_bingo(true);
    reply.set_place(1);
    api->bingoCallReply = Rx::Observable<>::Return(std::make_shared<Api::BingoCallResponse>(reply));
    service->CallBingo(0, false);
    // Checked before the round's end, which discards the card.
    ASSERT_EQ(Card(0).CardState(), Api::bingo);
    calls->clear();

    api->FinishRound(Finished("round-1", "round-2"));
    Advance(0.1);
    service->MiniGameAnimationsFinished();

    EXPECT_THAT(ChainLog(),
                ElementsAreArray(Joined({"RoundFinish", "ShowWinnerPopUp(1, false)", "FetchRewards",
                                         "SetLoadingText(Please Wait...)", "SetLoadingScreenActive(true)"},
                                        StepsFrom5)));
    EXPECT_FALSE(InProgress());
    EXPECT_EQ(service->RoundId(), "round-2");
    EXPECT_THAT(service->Cards().Items(), IsEmpty());
}

}  // namespace
}  // namespace Tovak::BingoClient
