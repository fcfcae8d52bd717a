/*
 * Tests the room model alone, with fakes for the slot API, live show, inventory, show, video break
 * and pop-ups. A test raises the API's events or queues its replies, then reads the model's state,
 * the calls that the fakes recorded and the log. The reels, bets and bonus round come with the
 * join, so tests that need them raise gameJoined with a RoomState first. A spin's reply has to be
 * queued before Spin is called. Replies are delivered on subscription, without I/O, and a Subject
 * is used where a test must decide when a reply or a pop-up ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Config.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/logging/LogScope.h"
#include "net/DeliveredNetworkErrorException.h"
#include "net/testing/FakeLiveShowViewModel.h"
#include "platform/core/TestDriver.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/rx/Subject.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/SlotRoomBonusRoundDaubResponse.pb.h"
#include "protocol/api/SlotRoomBonusRoundLeaderboardNotification.pb.h"
#include "protocol/api/SlotRoomBonusRoundNotification.pb.h"
#include "protocol/api/SlotRoomGameSpinResponse.pb.h"
#include "protocol/api/SlotRoomUpdateNotification.pb.h"
#include "protocol/common/SlotRoomState.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "slots/contracts/ISlotOutcome.h"
#include "slots/contracts/SlotCell.h"
#include "slots/room/SlotService.h"
#include "slots/room/tests/FakeSlotApiService.h"

namespace Tovak::SlotClient {
namespace {

using Spin = std::shared_ptr<Api::SlotRoomGameSpinResponse>;

// Five strips of ten; "Wild" only at entry 4 of the third.
std::shared_ptr<Api::SlotRoomState> RoomState() {
    // Each call builds a new state, so a test can change its own without touching another's.
    auto state = std::make_shared<Api::SlotRoomState>();
    Api::SlotRoomGameConfig* config = state->mutable_game_config();
    for (int reel = 0; reel < ReelsCount; ++reel) {
        Api::SlotRoomReel* strip = config->add_reels();
        for (int entry = 0; entry < 10; ++entry) {
            strip->add_reel_symbols(reel == 2 && entry == 4 ? "Wild" : "L" + std::to_string(entry));
        }
    }
    // The bets differ from their positions, so a test can tell a bet that was sent from an index:
    // position 1 is a bet of 5.
    for (int bet : {1, 5, 10}) {
        config->add_bets_per_line(bet);
    }
    for (int line = 0; line < 35; ++line) {
        config->add_paylines()->set_index(line);
    }
    config->add_pay_rules()->set_symbol("L1");
    // Only type 1 is configured, which leaves type 2 for the check of an unknown jackpot.
    Api::SlotRoomJackpotConfig* minor = config->add_jackpots_config();
    minor->set_type(static_cast<Api::SlotRoomJackpotType>(1));
    minor->set_minimum_bet_per_line(5);
    Api::SlotRoomJackpotBalance* balance = config->add_jackpots_state();
    balance->set_current_balance(5000);
    balance->set_collected_target(3);
    config->mutable_bonus_round_config()->set_minimum_bet_per_line(10);
    config->set_bonus_round_qualification_progress(50);
    // The card has a number but no score, so its score of 0 can be told from the 77 that a later
    // join brings.
    config->mutable_card_details()->add_player_numbers(1);
    Api::SlotRoomBonusRoundState* round = config->mutable_bonus_round_state();
    round->set_bonus_round_id("round-1");
    round->mutable_run_details()->set_bonus_round_start_time("2026-12-31T12:00:00.000Z");
    return state;
}

class SlotServiceTest : public ::testing::Test {
protected:
    // The logger takes every level and writes to memory, so that tests can look for the model's
    // own messages.
    SlotServiceTest()
        : scope_(R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
</logging>)",
                 nullptr, &driver.Clock()),
          log(scope_.Appender<Logging::MemoryAppender>("memory")) {
        // A static flag that outlives the fixture, and the test of code 96 sets it. It is cleared
        // here and again in the destructor.
        Framework::Config::RoomClosed = false;
        SlotServiceDependencies dependencies{api, liveShow, inventory, show, videoBreak};
        service = std::make_shared<SlotService>(dependencies);
        service->Inject(popUps);
        service->Initialize();
        // The listeners are connected before any join, so the counter and the ids include the
        // first one.
        initialized = service->Initialized().Connect([this] { ++initializedCount; });
        bonusRound =
            service->BonusRoundStateUpdated().Connect([this](const Api::SlotRoomBonusRoundState& state) {
                bonusRoundIds.push_back(state.bonus_round_id());
            });
    }
    ~SlotServiceTest() override {
        // A test's listener may refer to its local variables, as the xp listener does, and these
        // are gone by now. The subscriptions are cut first, so that nothing sent while the service
        // is disposed can reach them.
        subscriptions.Dispose();
        service->Dispose();
        Framework::Config::RoomClosed = false;
    }

    // Looks for the text anywhere in any line recorded since the log was last cleared. A test that
    // expects a message to be absent has to clear the log first.
    bool Logged(const std::string& text) const {
        const auto lines = log->Texts();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // The order of these three matters: scope_ uses the driver's clock, and log is looked up in
    // scope_.
    Core::TestDriver driver;
    Framework::LogScope scope_;
    std::shared_ptr<Logging::MemoryAppender> log;
    std::shared_ptr<Testing::FakeSlotApiService> api = std::make_shared<Testing::FakeSlotApiService>();
    std::shared_ptr<Net::Testing::FakeLiveShowViewModel> liveShow =
        std::make_shared<Net::Testing::FakeLiveShowViewModel>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Application::FakeShowViewModel> show = std::make_shared<Application::FakeShowViewModel>();
    std::shared_ptr<Application::FakeVideoBreakViewModel> videoBreak =
        std::make_shared<Application::FakeVideoBreakViewModel>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<SlotService> service;
    Rx::CompositeDisposable subscriptions;
    Core::EventConnection initialized;
    Core::EventConnection bonusRound;
    int initializedCount = 0;
    std::vector<std::string> bonusRoundIds;
};

TEST_F(SlotServiceTest, TheFirstJoinFillsTheConfigurationAndARejoinKeepsTheHeldCardAndRaisesNothing) {
    EXPECT_TRUE(service->Reels().empty());
    // The largest int: until a limit is set, automatic spins are practically unlimited.
    EXPECT_EQ(service->LimitAutoSpin(), 2147483647);

    auto first = RoomState();
    first->set_is_room_closing(true);
    api->gameJoined.Raise(first);
    EXPECT_EQ(initializedCount, 1);
    // The first join hands its bonus round state to the listeners, exactly once.
    EXPECT_EQ(bonusRoundIds, std::vector<std::string>{"round-1"});
    ASSERT_EQ(service->Reels().size(), 5u);
    EXPECT_EQ(service->Reels()[2][4], "Wild");
    EXPECT_EQ(service->BetsPerLine(), (std::vector<int>{1, 5, 10}));
    EXPECT_EQ(service->LinesCount(), 35);
    EXPECT_EQ(service->BonusRoundEligibleBetPerLine(), 10);
    EXPECT_EQ(service->BonusRoundQualificationProgress(), 50);
    ASSERT_NE(service->BonusRoundDetails(), nullptr);
    EXPECT_TRUE(service->IsRoomClosing());
    // The whole list is compared, so the closing hint must be the one call that the join makes on
    // the show.
    EXPECT_EQ(*show->calls, std::vector<std::string>{"SetHintRoomCloseActive(true)"});
    ASSERT_EQ(videoBreak->calls->size(), 1u);
    // rfind with position 0 tests for a prefix; what the call was given is left open.
    EXPECT_EQ(videoBreak->calls->front().rfind("UpdateRoundBreakState(", 0), 0u);
    // The flag in this message tells a first join from a rejoin: False here, True for the second
    // join below.
    EXPECT_TRUE(Logged("OnGameJoined(): False"));

    auto second = RoomState();
    // The second state differs in the card's score and in the progress, so that the checks can
    // tell which of the two a rejoin takes over.
    second->mutable_game_config()->mutable_card_details()->set_current_score(77);
    second->mutable_game_config()->set_bonus_round_qualification_progress(75);
    api->gameJoined.Raise(second);
    EXPECT_TRUE(Logged("OnGameJoined(): True"));
    EXPECT_EQ(initializedCount, 1);
    EXPECT_EQ(bonusRoundIds.size(), 1u);
    EXPECT_EQ(service->BonusRoundCardDetails()->current_score(), 0) << "the held card stays";
    // The progress is taken from every join, even where the card is not: 50 becomes 75 while the
    // card keeps its score of 0.
    EXPECT_EQ(service->BonusRoundQualificationProgress(), 75);
    // The second state says nothing of closing, which reads as false, and the model follows it
    // back.
    EXPECT_FALSE(service->IsRoomClosing());

    service->ResetBonusRoundDetails();
    EXPECT_TRUE(Logged("ResetBonusRoundDetails()"));
    EXPECT_EQ(service->BonusRoundCardDetails(), nullptr);
    EXPECT_EQ(service->BonusRoundQualificationProgress(), 0);
    // The same state as before, but now no card is held, so this time its card is taken, with the
    // score of 77. It is the held card that decides and not whether the join is the first.
    api->gameJoined.Raise(second);
    EXPECT_EQ(service->BonusRoundCardDetails()->current_score(), 77);
}

TEST_F(SlotServiceTest, AJoinWithoutABonusRoundStateLeavesItEmptyAndHandsListenersAnEmptyState) {
    auto state = RoomState();
    state->mutable_game_config()->clear_bonus_round_state();
    api->gameJoined.Raise(state);
    // The event is raised all the same, with a default message whose id is empty, so listeners
    // must be ready for an empty id. BonusRoundDetails, by contrast, is null.
    EXPECT_EQ(bonusRoundIds, std::vector<std::string>{""});
    EXPECT_EQ(service->BonusRoundDetails(), nullptr);
    (void)service->Daub(3).Subscribe();
    // A daub without a round is not stopped by the model; it goes out with an empty id.
    ASSERT_EQ(api->daubs.size(), 1u);
    EXPECT_EQ(api->daubs[0].bonusRoundId, "");
}

TEST_F(SlotServiceTest, JackpotRulesAndTheCounterReadTheirSettings) {
    EXPECT_FALSE(service->HasJackpotCounter());
    api->gameJoined.Raise(RoomState());
    EXPECT_EQ(service->GetJackpotEligibleBetPerLine(static_cast<Api::SlotRoomJackpotType>(1)), 5);
    // A type without a configuration gives 0 and does not throw.
    EXPECT_EQ(service->GetJackpotEligibleBetPerLine(static_cast<Api::SlotRoomJackpotType>(2)), 0);
    EXPECT_TRUE(service->HasJackpotCounter());
}

TEST_F(SlotServiceTest, PayingForASpinTakesTheBetLocallyAndHoldsTheDisplay) {
    struct Case {
        std::int64_t balance;
        int amount;
        bool free;
        bool paid;
        std::int64_t after;
    };
    // One short of the price is refused and takes nothing, and the display is not held. The exact
    // price is accepted and leaves 0. A free spin is accepted at a balance of 0 and takes nothing,
    // but still holds the display.
    for (const Case c : {Case{999, 1000, false, false, 999}, Case{1000, 1000, false, true, 0},
                         Case{0, 1000, true, true, 0}}) {
        inventory->diveVoded.SetValue(c.balance);
        inventory->holds.clear();
        EXPECT_EQ(service->PayForSpin(c.amount, c.free), c.paid) << c.balance << " " << c.free;
        EXPECT_EQ(inventory->diveVoded.Value(), c.after);
        EXPECT_EQ(inventory->holds, c.paid ? std::vector<bool>{true} : std::vector<bool>{});
    }
    (void)service->FinalizeSpin().Subscribe();
    // The end of the spin releases the hold that the payment put on, then asks for the balance
    // once.
    EXPECT_EQ(inventory->holds.back(), false);
    EXPECT_EQ(inventory->updates, std::vector<bool>{false});
}

TEST_F(SlotServiceTest, ASpinSendsTheBetItselfAndStoresTheResultWhole) {
    api->gameJoined.Raise(RoomState());
    std::vector<int> xp;
    subscriptions.Add(service->XpReward().Subscribe([&](int value) { xp.push_back(value); }));
    // Drops whatever the stream handed over on subscribing, so that the list holds the spins'
    // notifications alone.
    xp.clear();

    auto reply = std::make_shared<Api::SlotRoomGameSpinResponse>();
    for (int stop : {1, 2, 3, 4, 5}) {
        reply->add_reel_stops(stop);
    }
    Api::SlotRoomOutcome* outcome = reply->add_outcomes();
    outcome->set_multiplier(20);
    outcome->mutable_payline()->set_index(7);
    // Only the row is set here, and only the reel in the combination below; the other half of each
    // reads as 0. A cell is reel first and row second, so the two must come out as {0, 1} and {3,
    // 0}, and a swap would show.
    outcome->mutable_payline()->add_coordinates()->set_row(1);
    outcome->add_combination()->set_reel(3);
    reply->add_outcomes()->set_multiplier(2);
    reply->set_xp(12);
    reply->add_random_wilds()->set_reel(4);
    reply->add_jackpot_updates()->set_current_balance(6000);
    reply->add_collected_jackpots()->set_current_balance(900);
    reply->set_bonus_round_qualification_progress(75);
    reply->set_has_uncollected_rewards(true);
    reply->mutable_collection_item()->set_position(11);
    reply->mutable_card_details()->set_current_score(3);
    api->spinReplies.push_back(Rx::Observable<>::Return(reply));
    int jackpotsUpdated = 0;
    Core::EventConnection jackpots = service->JackpotBalancesUpdated().Connect([&] { ++jackpotsUpdated; });

    Rx::Testing::Recorder<Rx::Unit> spin;
    // The queued reply is delivered while Watch subscribes, so the result can be checked at once.
    spin.Watch(service->Spin(1));
    ASSERT_EQ(spin.values.size(), 1u);
    ASSERT_EQ(api->spins.size(), 1u);
    // The caller gave index 1; the model looks it up in the bets 1, 5 and 10 and sends 5.
    EXPECT_EQ(api->spins[0].betPerLine, 5);
    EXPECT_FALSE(api->spins[0].cheatReelStops.has_value());
    EXPECT_EQ(service->ReelStops(), (std::vector<int>{1, 2, 3, 4, 5}));
    ASSERT_EQ(service->Outcomes().size(), 2u);
    EXPECT_EQ(service->Outcomes()[0]->Multiplier(), 20);
    EXPECT_EQ(service->Outcomes()[0]->PaylineIndex(), 7);
    EXPECT_EQ(service->Outcomes()[0]->Payline()->at(0), (SlotCell{0, 1}));
    EXPECT_EQ(service->Outcomes()[0]->Combination().at(0), (SlotCell{3, 0}));
    // An index of 0 is also what a real first line would give, so the empty Payline is what marks
    // an outcome without one.
    EXPECT_EQ(service->Outcomes()[1]->PaylineIndex(), 0);
    EXPECT_FALSE(service->Outcomes()[1]->Payline().has_value());
    EXPECT_TRUE(service->HasRandomWilds());
    // The spin's update has replaced the 5000 that came with the join.
    EXPECT_EQ(service->JackpotBalances().at(0)->current_balance(), 6000);
    EXPECT_EQ(service->JackpotPayouts().at(0)->current_balance(), 900);
    EXPECT_EQ(jackpotsUpdated, 1);
    EXPECT_EQ(service->BonusRoundQualificationProgress(), 75);
    EXPECT_EQ(service->CollectionItem()->position(), 11);
    EXPECT_EQ(service->BonusRoundCardDetails()->current_score(), 3);
    EXPECT_TRUE(Logged("SlotService:Spin(): betPerLineIndex=1"));

    // The next spin has no card and no item: the card stays, the item goes; an equal xp notifies again.
    auto plain = std::make_shared<Api::SlotRoomGameSpinResponse>();
    plain->set_xp(12);
    api->spinReplies.push_back(Rx::Observable<>::Return(plain));
    spin.Watch(service->Spin(0));
    EXPECT_EQ(xp, (std::vector<int>{12, 12}));
    EXPECT_EQ(service->CollectionItem(), nullptr);
    EXPECT_EQ(service->BonusRoundCardDetails()->current_score(), 3);
    EXPECT_FALSE(service->HasRandomWilds());
    // Outcomes are replaced with each result, so an empty reply clears those of the spin before.
    EXPECT_TRUE(service->Outcomes().empty());
}

TEST_F(SlotServiceTest, TheRandomWildsCheckReadsTheLandedWindow) {
    api->gameJoined.Raise(RoomState());
    // One landing of the third reel: where it stops, whether the reply reports random wilds, and
    // whether the mismatch should be logged.
    struct Case {
        int thirdStop;
        bool withWilds;
        bool logged;
    };
    // Reel 2's "Wild" sits at entry 4: stops 2, 3 and 4 show it; stop 5 and 9 do not (9 wraps to 9, 0, 1).
    for (const Case c : {Case{2, false, true}, Case{4, false, true}, Case{5, false, false},
                         Case{9, false, false}, Case{3, true, false}}) {
        // The search covers every recorded line, so without this the first case's message would
        // still be found in the cases that expect none.
        log->Clear();
        auto reply = std::make_shared<Api::SlotRoomGameSpinResponse>();
        for (int reel = 0; reel < ReelsCount; ++reel) {
            // The other reels stop at 0 and show L0 to L2, so a "Wild" can come from the third
            // reel alone.
            reply->add_reel_stops(reel == 2 ? c.thirdStop : 0);
        }
        // The last case stops at 3, where "Wild" is in view. As the reply reports random wilds
        // this time, nothing is logged.
        if (c.withWilds) {
            reply->add_random_wilds()->set_reel(2);
        }
        api->spinReplies.push_back(Rx::Observable<>::Return(reply));
        (void)service->Spin(0).Subscribe();
        EXPECT_EQ(Logged("Random wilds desync"), c.logged) << c.thirdStop;
    }
}

TEST_F(SlotServiceTest, CodeNinetySixMovesToTheMainRoomAndFailsTheSpinWithoutAPopUp) {
    api->gameJoined.Raise(RoomState());
    // The join may have left calls of its own, and the list is compared whole below.
    show->calls->clear();
    // The status is 400, as in the next test's refusal with code 10, so it is the code in the body
    // that picks this path.
    Framework::ApiServerError body;
    body.code = 96;
    api->spinReplies.push_back(
        Rx::Observable<>::Throw<Spin>(Framework::HttpApiErrorException("slots/room-spin", 400, body)));
    Rx::Testing::Recorder<Rx::Unit> spin;
    spin.Watch(service->Spin(0));
    EXPECT_TRUE(spin.values.empty()) << "the reels never land on the last spin's result";
    // The failure reaches the caller as a SpinRequestErrorException and not as the API's own
    // exception.
    ASSERT_EQ(spin.errors.size(), 1u);
    EXPECT_TRUE(Rx::IsError<SpinRequestErrorException>(spin.lastError));
    EXPECT_EQ(*show->calls, std::vector<std::string>{"JoinMainRoom"});
    EXPECT_TRUE(Framework::Config::RoomClosed);
    EXPECT_TRUE(popUps->shown.empty());
}

TEST_F(SlotServiceTest, AnyOtherSpinFailureShowsThePopUpThenFailsTheSpin) {
    api->gameJoined.Raise(RoomState());
    Framework::ApiServerError body;
    body.code = 10;
    // A lost reply and a refusal by the server have different types; kept as exception pointers,
    // they can go through the same loop.
    const std::vector<std::exception_ptr> failures{
        std::make_exception_ptr(Net::DeliveredNetworkErrorException("no reply")),
        std::make_exception_ptr(Framework::HttpApiErrorException("slots/room-spin", 400, body))};
    for (const std::exception_ptr& failure : failures) {
        popUps->shown.clear();
        popUps->errorIds.clear();
        // The pop-up's result is left pending, so that the test can see the spin wait for it.
        Rx::Subject<Rx::Unit> closed;
        popUps->result = closed.AsObservable();
        api->spinReplies.push_back(Rx::Observable<>::Throw<Spin>(failure));
        Rx::Testing::Recorder<Rx::Unit> spin;
        spin.Watch(service->Spin(0));
        ASSERT_EQ(popUps->errorIds, std::vector<Framework::GenericErrorPopupId>{
                                        Framework::GenericErrorPopupId::SomethingWentWrong});
        // The text shown names the failed operation; a failed daub has "SlotDaub" in the same
        // place.
        EXPECT_NE(popUps->shown[0].find("SlotSpin"), std::string::npos) << popUps->shown[0];
        EXPECT_FALSE(spin.Ended()) << "the spin waits for the pop-up";
        // One value is enough to end the wait; the pop-up's stream does not have to complete.
        closed.OnNext(Rx::UnitValue);
        ASSERT_EQ(spin.errors.size(), 1u);
        EXPECT_TRUE(Rx::IsError<SpinRequestErrorException>(spin.lastError));
    }
    EXPECT_FALSE(Framework::Config::RoomClosed);
    EXPECT_TRUE(service->ReelStops().empty()) << "nothing of a failed spin is stored";
}

TEST_F(SlotServiceTest, ADaubStoresTheScoresAndAFailedOneShowsThePopUpAndEndsWithoutAValue) {
    api->gameJoined.Raise(RoomState());
    auto reply = std::make_shared<Api::SlotRoomBonusRoundDaubResponse>();
    reply->set_current_score(40);
    reply->add_friends_update()->set_score(12);
    api->daubReply = Rx::Observable<>::Return(reply);
    Rx::Testing::Recorder<Rx::Unit> daub;
    daub.Watch(service->Daub(6));
    ASSERT_EQ(daub.values.size(), 1u);
    // The caller gives only the index; the round's id comes from the state received at the join.
    EXPECT_EQ(api->daubs[0].bonusRoundId, "round-1");
    EXPECT_EQ(api->daubs[0].daubedIndex, 6);
    EXPECT_EQ(service->BonusRoundCurrentScore(), 40);
    ASSERT_EQ(service->BonusRoundCurrentFriendsScore().size(), 1u);
    EXPECT_TRUE(Logged("SlotService:Daub(): bonusRoundId=round-1, daubedIndex=6"));

    api->daubReply = Rx::Observable<>::Throw<std::shared_ptr<Api::SlotRoomBonusRoundDaubResponse>>(
        std::runtime_error("lost"));
    // A new recorder, so that the empty lists below speak of the failed daub alone.
    Rx::Testing::Recorder<Rx::Unit> failed;
    failed.Watch(service->Daub(7));
    EXPECT_TRUE(failed.values.empty());
    // Unlike a spin, a failed daub completes without an error, so a caller learns of the failure
    // from the absent value.
    EXPECT_TRUE(failed.Ended());
    EXPECT_TRUE(failed.errors.empty());
    ASSERT_EQ(popUps->shown.size(), 1u);
    EXPECT_NE(popUps->shown[0].find("SlotDaub"), std::string::npos);
    // The failure leaves the last known score of 40 as it was.
    EXPECT_EQ(service->BonusRoundCurrentScore(), 40);
}

TEST_F(SlotServiceTest, TheRoomsNotificationsReachTheModel) {
    api->gameJoined.Raise(RoomState());
    // A pushed round replaces the one from the join, both for the listeners and in
    // BonusRoundDetails.
    auto round = std::make_shared<Api::SlotRoomBonusRoundNotification>();
    round->mutable_bonus_round()->set_bonus_round_id("round-2");
    round->mutable_bonus_round()->mutable_run_details()->set_game_start_time("later");
    api->bonusRoundUpdate.Raise(round);
    EXPECT_EQ(bonusRoundIds.back(), "round-2");
    EXPECT_EQ(service->BonusRoundDetails()->game_start_time(), "later");

    std::size_t topPlayers = 0;
    Core::EventConnection board = service->BonusRoundLeaderboardReceived().Connect(
        [&](const ISlotViewModel::List<Api::SlotRoomBonusRoundTopPlayer>& players) {
            topPlayers = players.size();
        });
    auto leaderboard = std::make_shared<Api::SlotRoomBonusRoundLeaderboardNotification>();
    // The players are left blank, as only their number is read.
    leaderboard->add_top_players();
    leaderboard->add_top_players();
    api->leaderboard.Raise(leaderboard);
    EXPECT_EQ(topPlayers, 2u);

    auto closing = std::make_shared<Api::SlotRoomUpdateNotification>();
    closing->set_is_room_closing(true);
    api->gameUpdated.Raise(closing);
    EXPECT_TRUE(service->IsRoomClosing());

    // The expected value flips at each step, so a flag that got stuck or skipped a status would
    // fail at the next one. A change of host counts as live.
    for (const auto& [status, live] :
         std::vector<std::pair<Api::LiveShowStatus, bool>>{{Api::started, true},
                                                           {Api::finished, false},
                                                           {Api::host_changed, true},
                                                           {Api::no_live_show, false}}) {
        auto notification = std::make_shared<Api::LiveShowNotification>();
        notification->set_status(status);
        liveShow->liveShowStatusChanged.Raise(notification);
        EXPECT_EQ(service->IsLiveShow(), live) << status;
    }
}

TEST_F(SlotServiceTest, TheAutoSpinLimitCountsSpinsOfASeries) {
    service->SetupSpinLimit(3);
    // The question is asked before each spin, with 3, 2 and 1 left, and is answered yes; after the
    // third spin none are left.
    for (int counted = 0; counted < 3; ++counted) {
        EXPECT_TRUE(service->AutoSpinAvailable()) << counted;
        service->AddSpinToCount();
    }
    EXPECT_FALSE(service->AutoSpinAvailable());
    EXPECT_EQ(service->AutoSpinLeft(), 0);
    // Resetting starts the count again and keeps the limit: 3 are left, not the unlimited default.
    service->Reset();
    EXPECT_EQ(service->AutoSpinLeft(), 3);
}

TEST_F(SlotServiceTest, NothingHappensForAReplyThatArrivesAfterTheModelIsGone) {
    api->gameJoined.Raise(RoomState());
    // A Subject keeps the reply back until after the model has been disposed, as a slow server
    // would.
    Rx::Subject<Spin> late;
    api->spinReplies.push_back(late.AsObservable());
    Rx::Testing::Recorder<Rx::Unit> spin;
    spin.Watch(service->Spin(0));
    // Disposed in the middle of the spin. The fixture's destructor disposes the service again, so
    // Dispose has to bear a second call.
    service->Dispose();
    late.OnNext(std::make_shared<Api::SlotRoomGameSpinResponse>());
    // Both endings are tried on the same stream, a result and then an error; neither a value nor a
    // pop-up may come of them.
    late.OnError(std::make_exception_ptr(std::runtime_error("late")));
    EXPECT_TRUE(spin.values.empty());
    EXPECT_TRUE(popUps->shown.empty());
}

}  // namespace
}  // namespace Tovak::SlotClient
