// The slot room over the local back end and the real network stack: the REST session, the room socket and
// the inventory that reads the server's balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/inventory/InventoryService.h"
#include "app/testing/AppLogCapture.h"
#include "backend/LocalBackend.h"
#include "backend/areas/SlotRoomArea.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "net/ApplicationApiService.h"
#include "net/HttpApiRequestService.h"
#include "net/SessionSettings.h"
#include "net/TokenData.h"
#include "platform/core/IoActivity.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/GetListOfGamesResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/SlotRoomBonusRoundDaubRequest.pb.h"
#include "protocol/common/SlotRoomBonusRoundCardDetails.pb.h"
#include "protocol/common/SlotRoomBonusRoundState.pb.h"
#include "protocol/common/SlotRoomBonusRoundTopPlayer.pb.h"
#include "protocol/common/SlotRoomJackpotBalance.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "slots/contracts/ISlotOutcome.h"
#include "slots/room/SlotApiService.h"
#include "slots/room/SlotService.h"
#include "slots/room/tests/SlotRoomSession.h"

namespace Tovak::SlotClient {
namespace {

using Backend::SlotRoomArea;

// The test's own driver, made before the session that runs on it.
struct OwnDriver {
    // Base classes are built in the order in which the fixture lists them, so the driver exists
    // before SlotRoomSession takes its reference and is destroyed after the session has disposed
    // its services. As a member of the fixture it would be built too late and destroyed too early.
    Core::TestDriver ownDriver;
};

// gtest builds a new fixture for each test, so the back end's counts and the model start afresh.
// Framework::Config is shared by the whole process and does not; the session resets it at both
// ends.
class SlotRoomBackendTest : public ::testing::Test, private OwnDriver, protected Testing::SlotRoomSession {
protected:
    // testing::Test has a Run of its own, so the session's is named in the line below; otherwise a
    // call to Run in a test would be ambiguous.
    SlotRoomBackendTest() : SlotRoomSession(ownDriver) {}
    using SlotRoomSession::Run;

    // The clock in quarter seconds, each step's I/O waited for but the held requests and the open room
    // socket, until the stream ends or the steps run out.
    void RunUntilEnded(const Rx::Testing::Recorder<Rx::Unit>& stream, int steps) {
        // The step count bounds the simulated time: 60 steps are 15 seconds and 200 steps are 50.
        // Running out of steps reports nothing here, so the caller has to check how the stream
        // ended.
        for (int step = 0; step < steps && !stream.Ended(); ++step) {
            driver.RunFor(Core::TimeSpan::FromSeconds(0.25));
            // A held request and the open room socket stay in flight for as long as the test keeps
            // them, so waiting for zero would use up the two seconds on every step. With one of
            // each, the wait is over at a count of two. Its result is ignored: a step whose I/O is
            // late moves on to the next.
            driver.PumpIoUntil(
                [&] {
                    return stream.Ended() ||
                           Core::IoActivity::InFlight() <= backend.HeldRequests() + backend.OpenSockets();
                },
                std::chrono::seconds(2));
        }
        // A request given up at its time-out ends on the I/O thread, which a busy machine may reach after the
        // last step: its end is waited for as loopback I/O.
        if (!stream.Ended()) {
            driver.PumpIoUntil([&] { return stream.Ended(); });
        }
    }

    // An ASSERT in a helper leaves the helper and not the test: a failed join is recorded, but the
    // calling test carries on.
    void JoinRoom() {
        // The balance is read before the join, so that PayForSpin has the server's figure to take
        // the bet from.
        Run(inventory->UpdateInventory(false));
        const auto join = Run(api->JoinGame(SlotRoomArea::GameId));
        ASSERT_EQ(join.values.size(), 1u) << (join.errors.empty() ? "" : join.errors[0]);
        // The join's reply does not prove that the socket is up. Tests that expect a push need it
        // open, so the helper returns once the back end counts exactly one.
        ASSERT_TRUE(driver.PumpIoUntil([&] { return backend.OpenSockets() == 1; }));
    }

    // Counts requests as they reached the server, repeats included. SpinsCharged counts the spins
    // taken into account, so a spin sent three times can show 3 here and 1 there.
    std::size_t SpinRequests() const { return backend.RequestsTo("/slots/room-spin").size(); }

    // Built after the session base and destroyed before it, so it is alive during the test body
    // but not during the session's set-up and disposal.
    Application::Testing::AppLogCapture log{&driver.Clock()};
};

TEST_F(SlotRoomBackendTest, TheJoinBringsTheMachineAndAPushAfterItReachesTheModel) {
    int initialized = 0;
    // Connected before the join because the event is raised in the course of it; a later listener
    // would leave the count at 0.
    Core::EventConnection connection = model->Initialized().Connect([&] { ++initialized; });
    JoinRoom();
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(model->Reels().size(), 5u);
    // With 35 lines and a least bet of 10 a spin costs 350, the amount that other tests pass to
    // PayForSpin as a literal.
    EXPECT_EQ(model->LinesCount(), 35);
    EXPECT_EQ(model->BetsPerLine().front(), 10);
    EXPECT_GT(model->BonusRoundEligibleBetPerLine(), 0);

    backend.Area<SlotRoomArea>().SetRoomClosing(true);
    // The push arrives over the socket after SetRoomClosing has returned, so the I/O is pumped
    // until the model has seen it.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return model->IsRoomClosing(); }));
    EXPECT_EQ(show->calls->back(), "SetHintRoomCloseActive(true)");
    // The message after an expectation is evaluated only when it fails, so front() is called on a
    // list that has at least one entry.
    EXPECT_TRUE(backend.UnknownRequests().empty()) << backend.UnknownRequests().front();
}

TEST_F(SlotRoomBackendTest, ASpinIsChargedOnceAtTheServerAndTheFinalisationReadsItsBalance) {
    JoinRoom();
    const std::int64_t before = ServerSlotBucks();
    ASSERT_EQ(inventory->DiveVoded().Value(), before);
    // 10 a line on 35 lines: 350.
    const int cost = model->BetsPerLine().front() * model->LinesCount();
    ASSERT_TRUE(model->PayForSpin(cost, false));
    // The display falls as soon as the bet is paid, before any request has gone out; the server's
    // own balance changes with the spin.
    EXPECT_EQ(inventory->DiveVoded().Value(), before - cost);

    ASSERT_EQ(Run(model->Spin(0)).values.size(), 1u);
    EXPECT_EQ(model->ReelStops().size(), 5u);
    EXPECT_EQ(backend.Area<SlotRoomArea>().SpinsCharged(), 1);
    EXPECT_EQ(SpinRequests(), 1u);
    // The server takes the bet and adds the win while it answers, so both are in its balance
    // already, while the display still shows the bet alone.
    EXPECT_EQ(ServerSlotBucks(), before - cost + backend.Area<SlotRoomArea>().Credited());
    // At the least bet the major jackpot of the first canned spin is not won.
    EXPECT_TRUE(model->JackpotPayouts().empty());

    Run(model->FinalizeSpin());
    // The finalisation fetches the balance, which is how the win gets into a display that had only
    // lost the bet.
    EXPECT_EQ(inventory->DiveVoded().Value(), ServerSlotBucks());
    EXPECT_TRUE(backend.UnknownRequests().empty()) << backend.UnknownRequests().front();
}

TEST_F(SlotRoomBackendTest, CodeNinetySixMovesToTheMainRoomWithTheRoomClosed) {
    JoinRoom();
    backend.Area<SlotRoomArea>().CloseRoom();
    ASSERT_TRUE(model->PayForSpin(350, false));
    const auto spin = Run(model->Spin(0));
    // The spin fails instead of giving a value, so a caller waiting for a result gets none to land
    // the reels on.
    EXPECT_TRUE(spin.values.empty());
    EXPECT_TRUE(Rx::IsError<SpinRequestErrorException>(spin.lastError));
    EXPECT_TRUE(Framework::Config::RoomClosed);
    EXPECT_EQ(show->calls->back(), "JoinMainRoom");
    // The move to the main room takes the place of the pop-up that a held reply brings in the next
    // test.
    EXPECT_TRUE(popUps->shown.empty());
    EXPECT_EQ(backend.Area<SlotRoomArea>().SpinsCharged(), 0);
}

TEST_F(SlotRoomBackendTest, ASpinWhoseReplyIsHeldIsSentOnceAndEndsWithThePopUpAndTheServersBalance) {
    JoinRoom();
    const std::int64_t before = ServerSlotBucks();
    backend.Area<SlotRoomArea>().HoldNextSpinReply();
    ASSERT_TRUE(model->PayForSpin(350, false));
    Rx::Testing::Recorder<Rx::Unit> spin;
    // Watched and not passed to Run: the reply is held back, so the stream ends by its time-out,
    // and for that the clock has to be moved.
    spin.Watch(model->Spin(0));
    // Waits until the back end holds the request, so that the time-out falls on a spin the server
    // has received and not on one still on its way.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return backend.HeldRequests() == 1; }));
    // The client gives up at its time-out; the server applied the spin.
    RunUntilEnded(spin, 60);
    ASSERT_TRUE(spin.Ended());
    EXPECT_TRUE(Rx::IsError<SpinRequestErrorException>(spin.lastError)) << spin.errors.at(0);
    EXPECT_EQ(popUps->shown.size(), 1u);
    EXPECT_EQ(SpinRequests(), 1u) << "a spin that may have reached the server is never sent again";
    EXPECT_EQ(backend.Area<SlotRoomArea>().SpinsCharged(), 1);
    backend.ForgetHeldRequests();

    Run(model->FinalizeSpin());
    // The server's balance has moved although the client got no reply. The check relies on the win
    // not being exactly the 350 that was paid, which would bring the balance back to where it was.
    EXPECT_NE(ServerSlotBucks(), before);
    EXPECT_EQ(inventory->DiveVoded().Value(), ServerSlotBucks());
}

TEST_F(SlotRoomBackendTest, SpinsAnsweredWithAStatusAloneAreSentAgainAndChargedOnce) {
    JoinRoom();
    // The replies come in this order: 503 to the first request, 429 to the second, the result to
    // the third. That makes three requests for one payment and one charge.
    backend.Area<SlotRoomArea>().FailNextSpins({503, 429});
    ASSERT_TRUE(model->PayForSpin(350, false));
    Rx::Testing::Recorder<Rx::Unit> spin;
    spin.Watch(model->Spin(0));
    RunUntilEnded(spin, 200);
    ASSERT_EQ(spin.values.size(), 1u) << (spin.errors.empty() ? "" : spin.errors[0]);
    EXPECT_EQ(SpinRequests(), 3u);
    EXPECT_EQ(backend.Area<SlotRoomArea>().SpinsCharged(), 1);
}

TEST_F(SlotRoomBackendTest, TheJackpotIsCreditedFromItsLeastBetUpAndTheDisplayAgreesWithTheServer) {
    {
        // The back end's state is guarded by this mutex, which ServerSlotBucks takes as well, so
        // the block closes before anything else needs it. The grant comes before the join, whose
        // balance read then includes it and lets the model pay the higher bet.
        std::lock_guard lock(backend.State().mutex);
        backend.State().player.Grant(Api::DiveVoded, 20000);
    }
    JoinRoom();
    // Spin takes the position in BetsPerLine and not the bet. The assertion below ties position 4
    // to the least bet that can win the major jackpot, so a change in the back end's bets stops
    // the test here and not at a puzzling payout.
    const int betIndex = 4;
    ASSERT_EQ(model->BetsPerLine().at(betIndex), model->GetJackpotEligibleBetPerLine(Api::major_jackpot));
    ASSERT_TRUE(model->PayForSpin(model->BetsPerLine()[betIndex] * model->LinesCount(), false));
    ASSERT_EQ(Run(model->Spin(betIndex)).values.size(), 1u);
    ASSERT_EQ(model->JackpotPayouts().size(), 1u);
    // Credited is a running total, so it can be compared with a single payout because this is the
    // first spin of the session.
    EXPECT_EQ(model->JackpotPayouts()[0]->current_balance(), backend.Area<SlotRoomArea>().Credited());
    Run(model->FinalizeSpin());
    EXPECT_EQ(inventory->DiveVoded().Value(), ServerSlotBucks());
}

TEST_F(SlotRoomBackendTest, AFailedDaubShowsThePopUpAndEndsWithoutAValue) {
    JoinRoom();
    // No bonus round has been started by the script here, and the daub is scored all the same: one
    // successful daub makes a score of 1.
    ASSERT_EQ(Run(model->Daub(3)).values.size(), 1u);
    EXPECT_EQ(model->BonusRoundCurrentScore(), 1);
    backend.Area<SlotRoomArea>().FailNextDaub(400, 1);
    const auto failed = Run(model->Daub(4));
    EXPECT_TRUE(failed.values.empty());
    EXPECT_EQ(popUps->shown.size(), 1u);
    // The refused daub leaves the score of the first one in place.
    EXPECT_EQ(model->BonusRoundCurrentScore(), 1);
    // The list holds the failed daub too. Its front is the earliest request, the one for index 3,
    // and its body is decoded to check what went over the wire.
    const auto daubs = backend.RequestsTo("/slots/room-bonus-round-daub");
    ASSERT_FALSE(daubs.empty());
    Api::SlotRoomBonusRoundDaubRequest asked;
    daubs.front().ParseBody(asked);
    EXPECT_EQ(asked.bonus_round_id(), "bonus-round-1");
    EXPECT_EQ(asked.daubed_index(), 3);
}

// The back end's scripted bonus round: the card comes with the next spin and the round's state with its
// times at once; each pick is scored from the card; the reward is there once every pick is daubed, paid
// once; the winners board comes before the room's closing.
TEST_F(SlotRoomBackendTest, AScriptedBonusRoundDealsTheCardScoresItsPicksAndPaysTheRewardOnce) {
    JoinRoom();
    std::vector<Api::SlotRoomBonusRoundState> states;
    // Both listeners are connected after the join. The model also raises this event when a room is
    // first joined, and such a state would otherwise take the place of the scripted round's at
    // states[0].
    Core::EventConnection updates = model->BonusRoundStateUpdated().Connect(
        [&states](const Api::SlotRoomBonusRoundState& state) { states.push_back(state); });
    std::vector<std::vector<std::string>> boards;
    Core::EventConnection leaderboard = model->BonusRoundLeaderboardReceived().Connect(
        [&boards](const ISlotViewModel::List<Api::SlotRoomBonusRoundTopPlayer>& players) {
            std::vector<std::string> names;
            for (const auto& player : players) {
                names.push_back(player->extended_player_info().display_name());
            }
            boards.push_back(names);
        });
    // Fixed before the round starts, so that its times can be compared as exact text. The value is
    // in milliseconds since 1970 and is noon UTC on 1 May 2026; the round begins 5 seconds later
    // and its reward 50 seconds later.
    backend.Area<SlotRoomArea>().SetClock([] { return std::int64_t{1'777'636'800'000}; });
    backend.Area<SlotRoomArea>().StartBonusRound();
    ASSERT_TRUE(model->PayForSpin(model->BetsPerLine()[0] * model->LinesCount(), false));
    ASSERT_EQ(Run(model->Spin(0)).values.size(), 1u);
    // The spin's reply having arrived does not mean that the state has, so it is waited for;
    // states[0] is read further down.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !states.empty(); }));
    const auto card = model->BonusRoundCardDetails();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->all_card_numbers_size(), 15);
    ASSERT_EQ(card->player_numbers_size(), 5);
    ASSERT_EQ(card->friends_size(), 1);
    EXPECT_EQ(card->friends(0).additional_daub_indexes(0), 1);
    EXPECT_EQ(states[0].current_positions_size(), 5);
    const Api::SlotRoomBonusRoundRunDetails& details = states[0].run_details();
    EXPECT_EQ(details.server_time(), "2026-05-01T12:00:00.000Z");
    EXPECT_EQ(details.bonus_round_start_time(), "2026-05-01T12:00:05.000Z");
    EXPECT_EQ(details.reward_start_time(), "2026-05-01T12:00:50.000Z");
    ASSERT_NE(model->BonusRoundDetails(), nullptr);

    // Each call sends a new request. at(0) throws if no list came, which ends the test there and
    // not on a null pointer later.
    auto rewards = [this] {
        return Run(session->SendApiRequest<Api::RewardsListResponse>("rewards/",
                                                                     Framework::HttpApiMethod::GET))
            .values.at(0);
    };
    EXPECT_EQ(rewards()->bonus_rewards_size(), 0);
    // A failing fetch answers 503 once; the session's retry gets the list.
    backend.Area<SlotRoomArea>().FailNextRewardsFetch();
    // Counted just before the fetch, as the list has been asked for already. The refused request
    // and its repeat then add exactly two.
    const std::size_t fetches = backend.RequestsTo("/rewards/").size();
    Rx::Testing::Recorder<Rx::Unit> retried;
    // Reduced to a Unit because RunUntilEnded takes a recorder of that type; the clock has to move
    // for the repeat to be sent.
    retried.Watch(session->SendApiRequest<Api::RewardsListResponse>("rewards/", Framework::HttpApiMethod::GET)
                      .Select([](const auto&) { return Rx::Unit{}; }));
    RunUntilEnded(retried, 200);
    EXPECT_EQ(retried.values.size(), 1u);
    EXPECT_EQ(backend.RequestsTo("/rewards/").size(), fetches + 2);
    int expected = 0;
    // The picks go to indexes 2 to 6, and the score is checked after each as a running sum. A
    // number of 1.25 adds 125. It is rounded and not cut off because a product such as 0.29 * 100
    // can come out just under 29.
    for (int pick = 0; pick < 5; ++pick) {
        ASSERT_EQ(Run(model->Daub(pick + 2)).values.size(), 1u);
        expected += static_cast<int>(std::lround(card->player_numbers(pick) * 100));
        EXPECT_EQ(model->BonusRoundCurrentScore(), expected);
    }
    EXPECT_EQ(expected, card->final_score());
    EXPECT_EQ(backend.Area<SlotRoomArea>().BonusDaubs(), (std::vector<int>{2, 3, 4, 5, 6}));
    const auto listed = rewards();
    ASSERT_EQ(listed->bonus_rewards_size(), 1);
    EXPECT_EQ(listed->bonus_rewards(0).type(), Api::slot_room_bonus_round_reward);
    const std::string id = listed->bonus_rewards(0).reward_id();
    EXPECT_EQ(id, backend.Area<SlotRoomArea>().BonusRewardId());
    // Read after the last daub, so that the difference below is the collected reward and nothing
    // else.
    const std::int64_t before = ServerSlotBucks();
    const std::string collect = "rewards/" + id + "/collect";
    EXPECT_EQ(
        Run(session->SendApiRequest<Api::CollectRewardsResponse>(collect, Framework::HttpApiMethod::POST))
            .values.size(),
        1u);
    EXPECT_EQ(ServerSlotBucks(), before + card->final_score());
    // Collecting again ends without a value, and the balance checked after it has not moved.
    EXPECT_TRUE(
        Run(session->SendApiRequest<Api::CollectRewardsResponse>(collect, Framework::HttpApiMethod::POST))
            .values.empty());
    EXPECT_EQ(ServerSlotBucks(), before + card->final_score());

    backend.Area<SlotRoomArea>().FinishBonusRound();
    // Waiting for the closing is enough for the board too, since the board is sent first; exactly
    // one must have come by then.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return model->IsRoomClosing(); }));
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0].size(), 4u);
    // Looked up by the exact string, so the name has to come through the protocol and the model
    // unchanged.
    EXPECT_NE(std::find(boards[0].begin(), boards[0].end(), SlotRoomArea::MarkupBotName), boards[0].end());
}

TEST_F(SlotRoomBackendTest, TheScriptListsTheRoomFillsTheWalletAndSendsABigWin) {
    JoinRoom();
    // Fetches the list anew on each call and counts the games that match in both id and type. A
    // result of 1 also rules out the room being listed twice.
    auto listed = [this] {
        const auto list =
            Run(session->SendApiRequest<Api::GetListOfGamesResponse>("games/", Framework::HttpApiMethod::GET))
                .values.at(0);
        return std::count_if(list->games().begin(), list->games().end(), [](const Api::Game& game) {
            return game.game_id() == SlotRoomArea::GameId && game.game_type() == Api::game_type_slot;
        });
    };
    EXPECT_EQ(listed(), 1);
    backend.Area<SlotRoomArea>().SetListed(false);
    EXPECT_EQ(listed(), 0);

    const std::int64_t before = ServerSlotBucks();
    backend.Area<SlotRoomArea>().GiveSlotBucks(50000);
    EXPECT_EQ(ServerSlotBucks(), before + 50000);
    // Scripted before the spin that is to bring it.
    backend.Area<SlotRoomArea>().SendBigWin();
    const int bet = model->BetsPerLine()[0];
    ASSERT_TRUE(model->PayForSpin(bet * model->LinesCount(), false));
    ASSERT_EQ(Run(model->Spin(0)).values.size(), 1u);
    ASSERT_FALSE(model->Outcomes().empty());
    EXPECT_EQ(model->Outcomes()[0]->Multiplier(), 140);
    // At the least bet of 10 this asks for 1400 or more. The comparison is not an equality, as the
    // credit may hold more than this one outcome.
    EXPECT_GE(backend.Area<SlotRoomArea>().Credited(), std::int64_t{140} * bet);
}

// The server credits the spin's win as it answers; a refresh before the win is collected brings it in, and
// collecting credits only what the balance does not hold yet: never above the server's balance, the win once.
TEST_F(SlotRoomBackendTest, CollectingTheWinCreditsOnlyWhatTheBalanceDoesNotHoldYet) {
    // The three moments at which the balance may be read between the win and its collection: not
    // at all, by a plain refresh, or by the end of the spin.
    enum class Refresh { None, BeforeCollect, SpinEndBeforeCollect };
    // The passes share one session, so grants and credits add up from pass to pass; the trace
    // tells which pass failed.
    for (const Refresh refresh : {Refresh::None, Refresh::BeforeCollect, Refresh::SpinEndBeforeCollect}) {
        SCOPED_TRACE(static_cast<int>(refresh));
        {
            std::lock_guard lock(backend.State().mutex);
            backend.State().player.Grant(Api::DiveVoded, 20000);
        }
        JoinRoom();
        const int cost = model->BetsPerLine().at(4) * model->LinesCount();
        // Credited covers the earlier passes as well, so this pass's win is the difference.
        const std::int64_t creditedBefore = backend.Area<SlotRoomArea>().Credited();
        ASSERT_TRUE(model->PayForSpin(cost, false));
        ASSERT_EQ(Run(model->Spin(4)).values.size(), 1u);
        const std::int64_t win = backend.Area<SlotRoomArea>().Credited() - creditedBefore;
        ASSERT_GT(win, 0);
        // Taken after the spin, so the bet is already off and the win already on. From here the
        // server's balance does not change again in this pass.
        const std::int64_t truth = ServerSlotBucks();
        if (refresh == Refresh::BeforeCollect) {
            Run(inventory->UpdateInventory(false));
        } else if (refresh == Refresh::SpinEndBeforeCollect) {
            Run(model->FinalizeSpin());
        }
        // What the collect's volley credits as it starts.
        inventory->SourceCurrency(Api::DiveVoded, model->UncreditedSlotBucksWin(win));
        // Say the display was 1000, the cost 350 and the win 500: it shows 650 and the server has
        // 1150. Without a refresh the whole 500 is still to be credited; after one the display is
        // at 1150 and nothing is. Crediting the win regardless would show 1650.
        EXPECT_EQ(inventory->DiveVoded().Value(), truth);
        Run(model->FinalizeSpin());
        EXPECT_EQ(inventory->DiveVoded().Value(), truth);
    }
}

}  // namespace
}  // namespace Tovak::SlotClient
