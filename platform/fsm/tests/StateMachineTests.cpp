/*
 * Checks the state machine's order of actions, its queue, its refusals, its failures and its
 * cancellation. Navigator wires a machine to a small screen graph and logs each action with the
 * state the machine reported at that moment, so the log proves both the order and the point where
 * the state changes. Its actions last one frame each, and TestDriver steps those frames by hand,
 * so a test can look at a transition halfway. Tests that need failing or immediate actions
 * configure a bare Machine instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/fsm/StateMachine.h"
#include "platform/tasks/FrameWaits.h"

namespace Tovak::Fsm {
namespace {

using Core::TestDriver;
using Tasks::Task;

enum class Screen { Start, LogIn, Loading, Lobby, Game, Tutorial };
enum class Trigger {
    Restart,
    StartLogIn,
    LogInSuccessful,
    BackToLobby,
    PlayGame,
    PlayTutorial,
    RestartGame,
    FinishLoading
};

// The machine finds this overload through the enumeration's namespace, so refusals carry these
// names. The table is indexed by enumerator value and must keep the order of Screen.
std::string_view ToString(Screen screen) {
    constexpr std::string_view names[] = {"Start", "LogIn", "Loading", "Lobby", "Game", "Tutorial"};
    return names[static_cast<int>(screen)];
}

std::string_view ToString(Trigger trigger) {
    // Must follow the order of Trigger: PlayGame has the value 4 and reads names[4].
    constexpr std::string_view names[] = {"Restart",  "StartLogIn",   "LogInSuccessful", "BackToLobby",
                                          "PlayGame", "PlayTutorial", "RestartGame",     "FinishLoading"};
    return names[static_cast<int>(trigger)];
}

using Machine = StateMachine<Screen, Trigger>;

// The application's navigation: each screen's entry and exit take a frame, as scene loads do.
class Navigator {
public:
    explicit Navigator(Screen initial) : machine(initial) {
        // Start and Loading are left out and have no actions, so leaving or entering them takes no
        // frame and logs nothing.
        Screen all[] = {Screen::LogIn, Screen::Lobby, Screen::Game, Screen::Tutorial};
        for (Screen screen : all) {
            machine.Configure(screen)
                .OnEntryAsync([this, screen] { return Act("enter ", screen); })
                .OnExitAsync([this, screen] { return Act("exit ", screen); });
        }
        // Configure returns the configuration made in the loop above where there is one, so these
        // calls add transitions beside its actions.
        machine.Configure(Screen::Start).Permit(Trigger::StartLogIn, Screen::LogIn);
        machine.Configure(Screen::LogIn)
            .Permit(Trigger::LogInSuccessful, Screen::Loading)
            .PermitReentry(Trigger::Restart);
        machine.Configure(Screen::Loading)
            .Permit(Trigger::FinishLoading, Screen::Lobby)
            .Permit(Trigger::Restart, Screen::LogIn)
            .Permit(Trigger::PlayTutorial, Screen::Tutorial);
        machine.Configure(Screen::Lobby)
            .Permit(Trigger::Restart, Screen::LogIn)
            .Permit(Trigger::PlayTutorial, Screen::Tutorial)
            .Permit(Trigger::PlayGame, Screen::Game);
        machine.Configure(Screen::Game)
            .Permit(Trigger::Restart, Screen::LogIn)
            .Permit(Trigger::BackToLobby, Screen::Lobby)
            .PermitReentry(Trigger::RestartGame);
        machine.Configure(Screen::Tutorial)
            .Permit(Trigger::BackToLobby, Screen::Lobby)
            .Permit(Trigger::PlayGame, Screen::Game);
    }

    Task<> Act(const char* what, Screen screen) {
        // Logged before the wait, so the entry shows the state at the action's start: the source
        // for an exit, the target for an entry.
        log.push_back(what + std::string(ToString(screen)) + " in " + std::string(ToString(machine.State())));
        co_await Tasks::NextFrame();
    }

    // Declared before the machine, so it is destroyed after it and outlives the actions that write
    // to it.
    std::vector<std::string> log;
    Machine machine;
};

TEST(StateMachineTests, TransitionTableWithRefusedRowsAndReentries) {
    struct Row {
        Screen from;
        Trigger trigger;
        std::optional<Screen> to;  // none: refused
        std::vector<std::string> actions;
    };
    // Refused rows expect an empty log: the target is looked up before any exit action runs. The
    // row into Loading has only an exit and the one out of it only an entry.
    const std::vector<Row> rows = {
        {Screen::Start, Trigger::StartLogIn, Screen::LogIn, {"enter LogIn in LogIn"}},
        {Screen::LogIn, Trigger::LogInSuccessful, Screen::Loading, {"exit LogIn in LogIn"}},
        {Screen::LogIn, Trigger::Restart, Screen::LogIn, {"exit LogIn in LogIn", "enter LogIn in LogIn"}},
        {Screen::Loading, Trigger::FinishLoading, Screen::Lobby, {"enter Lobby in Lobby"}},
        {Screen::Loading, Trigger::BackToLobby, std::nullopt, {}},
        {Screen::Loading, Trigger::PlayGame, std::nullopt, {}},
        {Screen::Lobby, Trigger::PlayGame, Screen::Game, {"exit Lobby in Lobby", "enter Game in Game"}},
        {Screen::Lobby, Trigger::BackToLobby, std::nullopt, {}},
        {Screen::Game, Trigger::RestartGame, Screen::Game, {"exit Game in Game", "enter Game in Game"}},
        {Screen::Game, Trigger::BackToLobby, Screen::Lobby, {"exit Game in Game", "enter Lobby in Lobby"}},
        {Screen::Tutorial, Trigger::Restart, std::nullopt, {}},
        {Screen::Start, Trigger::Restart, std::nullopt, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(ToString(row.from)) + " + " + std::string(ToString(row.trigger)));
        TestDriver driver;
        Navigator navigator(row.from);
        Task<> firing = navigator.machine.FireAsync(row.trigger);
        // The longest row, an exit and an entry, needs two frames; the third is spare.
        driver.StepFrames(3);
        ASSERT_TRUE(firing.IsCompleted());
        EXPECT_EQ(navigator.log, row.actions);
        if (row.to.has_value()) {
            EXPECT_TRUE(firing.IsCompletedSuccessfully());
            EXPECT_EQ(navigator.machine.State(), *row.to);
        } else {
            EXPECT_EQ(navigator.machine.State(), row.from);
            // Caught by hand rather than with EXPECT_THROW, to compare the names the error
            // carries.
            try {
                firing.Result();
                ADD_FAILURE() << "refused trigger succeeded";
            } catch (const RefusedTriggerException& error) {
                EXPECT_EQ(error.State(), ToString(row.from));
                EXPECT_EQ(error.Trigger(), ToString(row.trigger));
            }
        }
    }
}

TEST(StateMachineTests, TransitionLastsItsActionsAndEndsWhenTheEntryEnds) {
    TestDriver driver;
    Navigator navigator(Screen::Lobby);
    Task<> firing = navigator.machine.FireAsync(Trigger::PlayGame);
    // The exit runs in the source state; the state changes only when it has completed.
    EXPECT_EQ(navigator.machine.State(), Screen::Lobby);
    // Ends the exit's wait; the same step changes the state and starts Game's entry, which then
    // waits for the second step.
    driver.Step();
    EXPECT_EQ(navigator.machine.State(), Screen::Game);
    EXPECT_FALSE(firing.IsCompleted());
    driver.Step();
    EXPECT_TRUE(firing.IsCompletedSuccessfully());

    // Without actions a transition completes at once.
    Machine bare(Screen::Start);
    bare.Configure(Screen::Start).Permit(Trigger::StartLogIn, Screen::LogIn);
    // With no action to wait for, the whole transition runs inside FireAsync and no driver is
    // needed.
    EXPECT_TRUE(bare.FireAsync(Trigger::StartLogIn).IsCompletedSuccessfully());
    EXPECT_EQ(bare.State(), Screen::LogIn);
}

TEST(StateMachineTests, TwoTriggersFiredInOneFrameRunOneAfterTheOther) {
    TestDriver driver;
    Navigator navigator(Screen::Loading);
    Task<> first;
    Task<> second;
    Task<> refused;
    driver.Loop().AddPhaseHandler(Core::FramePhase::Update, [&] {
        if (driver.Loop().FrameCount() == 1) {
            // Loading has no exit actions, so this call already moves the state to Lobby and
            // pauses in Lobby's entry. What holds the next trigger back is the running transition,
            // not the state.
            first = navigator.machine.FireAsync(Trigger::FinishLoading);
            // Queued behind the first; refused in Loading, but permitted in the Lobby it waits for.
            second = navigator.machine.FireAsync(Trigger::PlayGame);
            // Judged only when its turn comes, by which time the state is Game, where
            // FinishLoading is not permitted.
            refused = navigator.machine.FireAsync(Trigger::FinishLoading);
        }
    });
    // The two transitions wait for three actions of one frame each; the refusal takes none.
    driver.StepFrames(6);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_THROW(refused.Result(), RefusedTriggerException);
    EXPECT_EQ(navigator.machine.State(), Screen::Game);
    EXPECT_EQ(navigator.log, (std::vector<std::string>{"enter Lobby in Lobby", "exit Lobby in Lobby",
                                                       "enter Game in Game"}));
}

TEST(StateMachineTests, TriggerFiredInsideAnEntryActionRunsAfterTheTransition) {
    TestDriver driver;
    Machine machine(Screen::Start);
    std::vector<std::string> log;
    Task<> fromEntry;
    machine.Configure(Screen::Start).Permit(Trigger::StartLogIn, Screen::LogIn);
    machine.Configure(Screen::LogIn)
        .Permit(Trigger::LogInSuccessful, Screen::Loading)
        .OnEntryAsync([&]() -> Task<> {
            log.push_back("enter LogIn, state " + std::string(ToString(machine.State())));
            // The machine is mid-transition, so this only queues the trigger and returns. The log
            // shows it: "fired from entry" comes before "exit LogIn".
            fromEntry = machine.FireAsync(Trigger::LogInSuccessful);
            log.push_back("fired from entry");
            return Tasks::NextFrame();
        })
        .OnExitAsync([&]() -> Task<> {
            log.push_back("exit LogIn");
            return Tasks::CompletedTask();
        });
    Task<> firing = machine.FireAsync(Trigger::StartLogIn);
    EXPECT_FALSE(fromEntry.IsCompleted());
    // One step is enough for both: it ends the entry's wait, and the queued transition then has a
    // completed exit and no entry actions in Loading.
    driver.Step();
    EXPECT_TRUE(firing.IsCompletedSuccessfully());
    EXPECT_TRUE(fromEntry.IsCompletedSuccessfully());
    EXPECT_EQ(machine.State(), Screen::Loading);
    EXPECT_EQ(log, (std::vector<std::string>{"enter LogIn, state LogIn", "fired from entry", "exit LogIn"}));
}

TEST(StateMachineTests, FailingActionFailsItsFiringAndTheQueueGoesOn) {
    TestDriver driver;
    Machine machine(Screen::Lobby);
    machine.Configure(Screen::Lobby)
        .Permit(Trigger::PlayGame, Screen::Game)
        .Permit(Trigger::PlayTutorial, Screen::Tutorial)
        .OnExitAsync([&]() -> Task<> {
            // Fails only before the first step, so the same exit action lets the second PlayGame
            // through.
            if (machine.State() == Screen::Lobby && driver.Loop().FrameCount() == 0) {
                throw std::runtime_error("unload failed");
            }
            return Tasks::CompletedTask();
        });
    machine.Configure(Screen::Game).Permit(Trigger::BackToLobby, Screen::Lobby).OnEntryAsync([]() -> Task<> {
        throw std::runtime_error("load failed");
    });

    // A failing exit leaves the state as it was.
    Task<> exitFails = machine.FireAsync(Trigger::PlayGame);
    // The throw happens without any wait, so the task has already failed when FireAsync returns.
    EXPECT_THROW(exitFails.Result(), std::runtime_error);
    EXPECT_EQ(machine.State(), Screen::Lobby);

    // A failing entry has already changed the state; the next firing still runs.
    driver.Step();
    Task<> entryFails = machine.FireAsync(Trigger::PlayGame);
    EXPECT_THROW(entryFails.Result(), std::runtime_error);
    EXPECT_EQ(machine.State(), Screen::Game);
    // Game has no exit and Lobby no entry, so this completes at once, which also shows that the
    // failures did not leave the machine marked as running.
    EXPECT_TRUE(machine.FireAsync(Trigger::BackToLobby).IsCompletedSuccessfully());
    EXPECT_EQ(machine.State(), Screen::Lobby);
}

TEST(StateMachineTests, ConfigurationMistakesAreRefusedAtOnceAndNamesFallBackToNumbers) {
    Machine machine(Screen::Lobby);
    // Permit rejects the same state before storing anything, so PlayGame is still free for the
    // next call.
    EXPECT_THROW(machine.Configure(Screen::Lobby).Permit(Trigger::PlayGame, Screen::Lobby),
                 std::invalid_argument);
    machine.Configure(Screen::Lobby).Permit(Trigger::PlayGame, Screen::Game);
    // A trigger has one target per state, so a second rule for PlayGame is refused although its
    // target differs.
    EXPECT_THROW(machine.Configure(Screen::Lobby).PermitReentry(Trigger::PlayGame), std::invalid_argument);

    // Has no ToString, so the error shows the values: B is 1 and A is 0. The machine has no
    // configuration at all, which refuses any trigger.
    enum class Plain { A, B };
    StateMachine<Plain, Plain> unnamed(Plain::B);
    try {
        unnamed.FireAsync(Plain::A).Result();
        ADD_FAILURE() << "refused trigger succeeded";
    } catch (const RefusedTriggerException& error) {
        EXPECT_STREQ(error.what(), "No transition is permitted from state '1' for trigger '0'");
    }
}

TEST(StateMachineTests, DestroyingTheMachineCancelsTheFiringsInProgressAndQueued) {
    TestDriver driver;
    auto navigator = std::make_unique<Navigator>(Screen::Lobby);
    Task<> running = navigator->machine.FireAsync(Trigger::PlayGame);
    Task<> queued = navigator->machine.FireAsync(Trigger::BackToLobby);
    // At this point the first firing waits in Lobby's exit and the second is still in the queue.
    // Both tasks are held outside the machine, so they can be read after it is gone.
    navigator.reset();
    EXPECT_TRUE(running.IsCanceled());
    EXPECT_TRUE(queued.IsCanceled());
    // Runs past the frame the destroyed exit action was waiting for; nothing of the machine may
    // resume here.
    driver.StepFrames(3);
}

}  // namespace
}  // namespace Tovak::Fsm
