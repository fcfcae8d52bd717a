/*
 * Drives the game's bonus round on a manual clock and checks which events it raises, when, and
 * what state it leaves behind. Tests build protocol messages with Details and State, hand them to
 * ScheduleFixture::Push, then advance time with Run and compare the recorded event lines. The
 * times in a message are turned into gaps between phases, so expected times count from the moment
 * of the push and not from the wall clock. One test checks that conversion alone through
 * BonusRoundTimes::Parse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/Subject.h"
#include "slots/orchard/BonusRoundTimes.h"
#include "slots/orchard/tests/OrchardFixture.h"

namespace Tovak::SlotClient::Testing {
namespace {

// The run details of a round announced at `server`: the phases at the given seconds after 12:00:00.
Api::SlotRoomBonusRoundRunDetails Details(const std::string& server,
                                          std::vector<int> at = {10, 15, 25, 55, 60}) {
    // Pads to two digits, since the time format needs fixed-width fields: 5 gives "05".
    auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    // Seconds past 59 carry into the minutes, so 75 gives 12:01:15. The hour is fixed, so offsets
    // must lie between 0 and 3599.
    auto time = [&two](int seconds) {
        return "2026-05-01T12:" + two(seconds / 60) + ":" + two(seconds % 60) + ".000Z";
    };
    Api::SlotRoomBonusRoundRunDetails details;
    details.set_server_time(server);
    // The entries of `at` are in phase order: bonus start, wheel, card game, rewards, leaderboard.
    // A shorter vector would be read out of bounds.
    details.set_bonus_round_start_time(time(at[0]));
    details.set_wheel_spin_start_time(time(at[1]));
    details.set_game_start_time(time(at[2]));
    details.set_reward_start_time(time(at[3]));
    details.set_leaderboard_start_time(time(at[4]));
    // Twelve wedges with the winner at index 3 (the value 10) are what the expected
    // "WheelStarted(12, 3)" lines report.
    for (const int value : {3, 5, 7, 10, 3, 5, 7, 15, 3, 5, 7, 20}) {
        details.add_wheel_wedge_values(value);
    }
    details.set_winning_wheel_wedge_index(3);
    return details;
}

// The letters are positions in the bonus slot, and the game turns them into one stop per reel: {0,
// 1, 2, 3} shows up as "SlotSpun(11110)", with a 0 for the missing fifth letter. Without details
// the state spins the bonus slot but starts no schedule.
Api::SlotRoomBonusRoundState State(std::vector<int> letters,
                                   std::optional<Api::SlotRoomBonusRoundRunDetails> details = std::nullopt) {
    Api::SlotRoomBonusRoundState state;
    state.set_bonus_round_id("round-1");
    for (const int letter : letters) {
        state.add_current_positions(letter);
    }
    if (details) {
        *state.mutable_run_details() = *details;
    }
    return state;
}

// The bonus view model's events as lines with the game time they came at ("10.0 Scheduled(4)").
struct ScheduleFixture : OrchardFixture {
    // Configure has to come first because it creates the game whose events are connected here.
    // Events raised while the game is being configured are therefore not recorded.
    ScheduleFixture() {
        auto card = std::make_shared<Api::SlotRoomBonusRoundCardDetails>();
        card->set_final_score(42);
        // The handle is kept so that the ScratchStarted handler can compare pointers: it prints
        // "card" when the game passes on the very object the model holds, and "other" for a copy
        // or a different card.
        withCard = card;
        Configure();
        OrchardmaniaSlotGameService& g = *game;
        connections.push_back(
            g.Scheduled().Connect([this](double d) { Event(Core::Format("Scheduled({0})", d)); }));
        connections.push_back(g.SlotSpun().Connect([this](const std::vector<int>& stops) {
            std::string text;
            for (const int stop : stops) {
                text += std::to_string(stop);
            }
            Event("SlotSpun(" + text + ")");
        }));
        connections.push_back(g.WheelStarted().Connect([this](const std::vector<int>& wedges, int index) {
            Event(Core::Format("WheelStarted({0}, {1})", wedges.size(), index));
        }));
        connections.push_back(
            g.ScratchStarted().Connect([this](const ISlotBonusViewModel::CardDetails& card, int s) {
                Event(Core::Format("ScratchStarted({0}, {1})", card == withCard ? "card" : "other", s));
            }));
        connections.push_back(g.RewardsStarted().Connect([this](const ISlotBonusViewModel::Reward& reward) {
            Event("RewardsStarted(" + (reward != nullptr ? reward->reward_id() : std::string("none")) + ")");
        }));
        connections.push_back(g.Finished().Connect([this] { Event("Finished"); }));
    }
    // The time is rounded to one decimal, which hides the small offset of the frame in which an
    // event falls.
    void Event(const std::string& line) { events.push_back(Core::Format("{0:F1} ", Now()) + line); }
    // Updates the model before raising the event, so that code reading the details from the model
    // during the event sees the same state as the message. A state without run details clears the
    // ones the model held.
    void Push(const Api::SlotRoomBonusRoundState& state) {
        model->bonusRoundDetails =
            state.has_run_details() ? std::make_shared<Api::SlotRoomBonusRoundRunDetails>(state.run_details())
                                    : nullptr;
        model->bonusRoundStateUpdated.Raise(state);
    }
    // Gives the model the player's card. Tests that leave this out follow the path of a player who
    // has none.
    void GiveCard() { model->bonusRoundCardDetails = withCard; }

    std::shared_ptr<const Api::SlotRoomBonusRoundCardDetails> withCard;
    std::vector<std::string> events;
    // Declared after events, so the connections are destroyed before the list their handlers
    // append to.
    std::vector<Core::EventConnection> connections;
};

// The same instant that Details counts its offsets from. With this as server time, a phase offset
// of 10 is due 10 seconds after the push.
constexpr const char* Noon = "2026-05-01T12:00:00.000Z";

TEST(BonusRoundTimesTest, GapsCountFromTheServersTimeAndTimesAlreadyPastCollapse) {
    struct Case {
        const char* server;
        std::vector<int> at;
        std::vector<double> gaps;
    };
    // A gap runs from the latest time reached so far, beginning with the server's. In the second
    // case the server is at 12 s: the start at 10 s is past and gives 0, the wheel at 15 s gives
    // 3. In the last case the wheel at 8 s gives 0 and the card game still counts from 10 s,
    // giving 15.
    const Case cases[] = {
        {Noon, {10, 15, 25, 55, 60}, {10, 5, 10, 30, 5}},
        {"2026-05-01T12:00:12.000Z", {10, 15, 25, 55, 60}, {0, 3, 10, 30, 5}},
        {Noon, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        // A wheel time before the bonus start: the later gaps absorb it.
        {Noon, {10, 8, 25, 55, 60}, {10, 0, 15, 30, 5}},
    };
    for (const Case& c : cases) {
        const std::optional<BonusRoundTimes> times = BonusRoundTimes::Parse(Details(c.server, c.at));
        ASSERT_TRUE(times.has_value()) << c.server;
        for (std::size_t i = 0; i < c.gaps.size(); ++i) {
            EXPECT_DOUBLE_EQ(times->gaps[i], c.gaps[i]) << c.server << " gap " << i;
        }
    }
    Api::SlotRoomBonusRoundRunDetails bad = Details(Noon);
    // A space instead of the "T" and no zone suffix is enough to be refused. The error names the
    // field and quotes its text, so a log line shows which time was bad.
    bad.set_game_start_time("2026-05-01 12:00:25");
    std::string error;
    EXPECT_FALSE(BonusRoundTimes::Parse(bad, &error).has_value());
    EXPECT_EQ(error, "game_start_time \"2026-05-01 12:00:25\"");
}

TEST(BonusRoundScheduleTest, ARoundWithACardRunsItsPhasesAtTheServersTimes) {
    ScheduleFixture f;
    f.GiveCard();
    auto reward = std::make_shared<Api::BonusReward>();
    reward->set_reward_id("bonus-reward-1");
    f.rewards->pendingSlotRoomBonusRoundReward = reward;
    // Starting the round at a time other than zero shows that the phases count from the push and
    // not from the start of the clock.
    f.Run(1);
    const double start = f.Now();
    f.Push(State({0, 1, 2, 3, 4}, Details(Noon)));
    f.Run(61);
    std::vector<std::string> relative;
    for (const std::string& line : f.events) {
        // Turns each line's absolute time into whole seconds since the push. std::stod stops at
        // the space after the number, and the text behind that space is kept.
        relative.push_back(std::to_string(std::lround(std::stod(line) - start)) + " " +
                           line.substr(line.find(' ') + 1));
    }
    // Scheduled carries the gap to the wheel less one second, 5 - 1 = 4. The rewards come
    // RewardsDelay after their time, 55 + 1 = 56, and the close CloseDelay later, 56 + 3 = 59.
    EXPECT_EQ(relative, (std::vector<std::string>{"0 SlotSpun(11111)", "10 Scheduled(4)",
                                                  "15 WheelStarted(12, 3)", "25 ScratchStarted(card, 30)",
                                                  "56 RewardsStarted(bonus-reward-1)", "59 Finished"}));
    EXPECT_EQ(f.CallsWith("FetchRewards").size(), 1u);
    EXPECT_EQ(f.CallsWith("ResetBonusRoundDetails").size(), 1u);
    EXPECT_EQ(f.chat->calls, (std::vector<std::string>{"HideChatPanel", "ShowChatPanel"}));
    EXPECT_EQ(f.topHud->showTopHudCalls, (std::vector<bool>{false, true}));
    EXPECT_TRUE(f.machine.ActiveSelf());
    EXPECT_EQ(f.log.Sent(Framework::AnalyticsHook::slot_room_bonus_trigger).size(), 1u);
    EXPECT_EQ(f.log.Sent(Framework::AnalyticsHook::slot_room_bonus_finish).size(), 1u);
}

TEST(BonusRoundScheduleTest, TheMachineIsHiddenFromTheWheelToTheCloseAndBonusEndsInIdle) {
    ScheduleFixture f;
    f.GiveCard();
    f.Push(State({0, 1, 2, 3, 4}, Details(Noon)));
    f.game->SetIsBonusGameScheduled(true);
    EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Bonus);
    // Just past the wheel's start at 15 s. The next run ends at 58.9 s, right before the close at
    // 59 s, and the last one at 59.1 s, right after it.
    f.Run(15.1);
    EXPECT_FALSE(f.machine.ActiveSelf());
    f.Run(43.8);
    EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Bonus);
    f.Run(0.2);
    EXPECT_TRUE(f.machine.ActiveSelf());
    EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Idle);
}

TEST(BonusRoundScheduleTest, AllTimesAtTheServersTimeRunTheFirstPhasesAtOnceInOrder) {
    ScheduleFixture f;
    f.GiveCard();
    // With gaps of zero the schedule runs on inside the push, with no frame in between, until the
    // one-second wait before the rewards. That is why SlotSpun is recorded last here, and why
    // Scheduled carries 0 - 1 = -1.
    f.Push(State({0, 1, 2, 3, 4}, Details(Noon, {0, 0, 0, 0, 0})));
    EXPECT_EQ(f.events, (std::vector<std::string>{"0.0 Scheduled(-1)", "0.0 WheelStarted(12, 3)",
                                                  "0.0 ScratchStarted(card, 0)", "0.0 SlotSpun(11111)"}));
}

TEST(BonusRoundScheduleTest, WithoutACardOnlyTheStartAndTheCloseRun) {
    ScheduleFixture f;
    f.Push(State({0, 1, 2, 3, 4}, Details(Noon)));
    f.Run(60);
    // Without a card Scheduled carries -1 although the wheel is 5 seconds away. The close still
    // comes at 55 + 1 + 3 = 59, and shows the chat panel even though nothing hid it.
    EXPECT_EQ(f.events,
              (std::vector<std::string>{"0.0 SlotSpun(11111)", "10.0 Scheduled(-1)", "59.0 Finished"}));
    EXPECT_TRUE(f.CallsWith("FetchRewards").empty());
    EXPECT_TRUE(f.chat->calls == std::vector<std::string>{"ShowChatPanel"});
    EXPECT_TRUE(f.log.Sent(Framework::AnalyticsHook::slot_room_bonus_trigger).empty());
    EXPECT_TRUE(f.log.Sent(Framework::AnalyticsHook::slot_room_bonus_finish).empty());
}

TEST(BonusRoundScheduleTest, ANewStateWithRunDetailsReplacesTheRunningScheduleWithoutItsClose) {
    ScheduleFixture f;
    f.GiveCard();
    f.Push(State({0, 1, 2, 3, 4}, Details(Noon)));
    f.Run(12);
    f.events.clear();
    // The same round again, announced later, and one letter less without run details in between.
    f.Push(State({0, 1, 2, 3}));
    f.Run(1);
    // The server's time is 2 s and the start is at 20 s, so the new start is due 18 seconds after
    // the push at 13 s, at 31 s. Scheduled carries 10 - 1 = 9. The first schedule's wheel at 15 s
    // and its close at 59 s must not appear.
    f.Push(State({0, 1, 2, 3, 4}, Details("2026-05-01T12:00:02.000Z", {20, 30, 40, 70, 75})));
    f.Run(60);
    EXPECT_EQ(f.events,
              (std::vector<std::string>{"12.0 SlotSpun(11110)", "13.0 SlotSpun(11111)", "31.0 Scheduled(9)",
                                        "41.0 WheelStarted(12, 3)", "51.0 ScratchStarted(card, 30)"}));
}

TEST(BonusRoundScheduleTest, FinishingTheCardEndsTheWaitForTheRewardsOnlyWhileItRuns) {
    ScheduleFixture f;
    f.GiveCard();
    f.Push(State({0, 1, 2, 3, 4}, Details(Noon)));
    f.Run(16);
    // At 16 s the wheel is turning and the wait for the rewards has not begun, so this call must
    // have no effect: the card still starts at 25 s.
    f.game->CancelBonusRewardsDelay();
    f.Run(14);
    // At 30 s the card is being played. The wait up to 55 s ends here, and the rewards follow
    // after their own delay of one second, at 31 s.
    f.game->CancelBonusRewardsDelay();
    f.Run(2);
    EXPECT_EQ(f.events, (std::vector<std::string>{"0.0 SlotSpun(11111)", "10.0 Scheduled(4)",
                                                  "15.0 WheelStarted(12, 3)", "25.0 ScratchStarted(card, 30)",
                                                  "31.0 RewardsStarted(none)"}));
}

// Faults the schedule mends: each case ends in a running game with the round closed or kept.
TEST(BonusRoundScheduleTest, AFailedRewardsFetchStillClosesTheRound) {
    for (const bool fails : {false, true}) {
        ScheduleFixture f;
        f.GiveCard();
        // A reward is pending, yet the event must report none, because the fetch ends without
        // delivering a value.
        f.rewards->pendingSlotRoomBonusRoundReward = std::make_shared<Api::BonusReward>();
        // The reward service completes without a value after a failure it logged; a stream error too.
        f.rewards->fetchReplies.push_back(
            fails ? Rx::Observable<>::Throw<Rx::Unit>(std::make_exception_ptr(std::runtime_error("offline")))
                  : Rx::Observable<>::Empty<Rx::Unit>());
        f.Push(State({0, 1, 2, 3, 4}, Details(Noon)));
        f.game->SetIsBonusGameScheduled(true);
        f.Run(60);
        // An assertion that stops the test, since the next lines index into the list.
        ASSERT_EQ(f.events.size(), 6u) << fails;
        EXPECT_EQ(f.events[4], "56.0 RewardsStarted(none)") << fails;
        EXPECT_EQ(f.events[5], "59.0 Finished") << fails;
        EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Idle);
        EXPECT_TRUE(f.machine.ActiveSelf());
    }
}

TEST(BonusRoundScheduleTest, ATimeThatDoesNotParseKeepsTheRunningScheduleAndStillSpinsTheBonusSlot) {
    ScheduleFixture f;
    f.GiveCard();
    f.Push(State({0, 1, 2, 3, 4}, Details(Noon)));
    Api::SlotRoomBonusRoundRunDetails bad = Details(Noon);
    // One unreadable time rejects the whole new schedule, while the letters in the same message
    // are still used: the second SlotSpun shows four of them.
    bad.set_wheel_spin_start_time("soon");
    EXPECT_NO_THROW(f.Push(State({0, 1, 2, 3}, bad)));
    f.Run(16);
    EXPECT_EQ(f.events, (std::vector<std::string>{"0.0 SlotSpun(11111)", "0.0 SlotSpun(11110)",
                                                  "10.0 Scheduled(4)", "15.0 WheelStarted(12, 3)"}));
    EXPECT_EQ(f.log.Errors().size(), 1u);
}

TEST(BonusRoundScheduleTest, TheCloseLeavesASpinOfAPlayerWithoutACardAlone) {
    ScheduleFixture f;
    // The model holds back its answer, so the spin begun at 3.5 s is still open when the round
    // closes at 0 + 1 + 3 = 4 s. The close may return the game to Idle from Bonus, but must not
    // cut off this spin.
    f.model->holdSpins = true;
    f.Push(State({0, 1, 2, 3, 4}, Details(Noon, {0, 0, 0, 0, 0})));
    f.Run(3.5);
    f.game->Spin(false);
    EXPECT_EQ(f.game->SlotGameState(), SlotGameState::SpinStarted);
    f.Run(1);
    EXPECT_EQ(f.events.back(), "4.0 Finished");
    EXPECT_EQ(f.game->SlotGameState(), SlotGameState::SpinStarted);
}

TEST(BonusRoundScheduleTest, TheBonusSlotsAllLettersEnterBonusOnlyFromIdle) {
    ScheduleFixture f;
    f.game->SetIsBonusGameScheduled(false);
    EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Idle);
    f.model->holdSpins = true;
    f.game->Spin(false);
    f.game->SetIsBonusGameScheduled(true);
    EXPECT_EQ(f.game->SlotGameState(), SlotGameState::SpinStarted);
    // The spin's end enters Bonus itself when the model holds run details and a card.
    f.GiveCard();
    // Set on the model directly and not through Push, so no schedule runs and the change to Bonus
    // can come from the end of the spin alone.
    f.model->bonusRoundDetails = std::make_shared<Api::SlotRoomBonusRoundRunDetails>(Details(Noon));
    f.model->AnswerSpin();
    // The bound makes the test fail instead of hanging if Bonus is not reached.
    for (int frame = 0; frame < 1200 && f.game->SlotGameState() != SlotGameState::Bonus; ++frame) {
        f.scene.driver.Step();
    }
    EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Bonus);
}

TEST(BonusRoundScheduleTest, AnAbsentStateIsIgnoredAndDisposingEndsTheSchedule) {
    ScheduleFixture f;
    // The default instance stands for a state that is absent, so it must not even spin the bonus
    // slot.
    f.model->bonusRoundStateUpdated.Raise(Api::SlotRoomBonusRoundState::default_instance());
    EXPECT_TRUE(f.events.empty());
    f.GiveCard();
    f.Push(State({0, 1, 2, 3, 4}, Details(Noon)));
    f.game->Dispose();
    // Cleared so that the fixture's destructor does not dispose the game a second time.
    f.game = nullptr;
    f.Run(20);
    EXPECT_EQ(f.events, (std::vector<std::string>{"0.0 SlotSpun(11111)"}));
}

}  // namespace
}  // namespace Tovak::SlotClient::Testing
