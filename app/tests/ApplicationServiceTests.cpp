/*
 * Checks how ApplicationService moves between its states and which scenes it loads and unloads on
 * the way. A test makes the service with Make, brings it to a starting state with Reach, calls it
 * and lets frames pass with Settle. It then compares three things: the state, the operations the
 * fake scene loader wrote down, and the states raised through OnStateChanged. Scene work spans
 * frames, so results are normally read only after Settle.
 */
#include "app/ApplicationService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "app/testing/FakeSceneLoader.h"
#include "framework/contracts/testing/FakeSocialServices.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/device/Application.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application {
namespace {

using Framework::ApplicationState;
using Framework::ShowGameModel;
using Testing::FakeSceneLoader;

// Stands for the service's navigation methods, so that a table row can hold a call as data; Invoke
// turns it back into the call. A failing row prints the number, counted from 0: call 5 is
// PlayGame.
enum class Call {
    LogInSuccessful,
    FinishLoading,
    PlayTutorial,
    BackToLobby,
    Restart,
    PlayGame,
    RestartGame,
    PlayHost
};

// The game type is an int so that the table can also pass a bare number such as 7, which the cast
// turns into a GameType.
ShowGameModel Room(std::string id, int gameType = Api::game_type_regular) {
    ShowGameModel room;
    room.GameId = id;
    room.GameName = "Room " + id;
    room.GameType = static_cast<Api::GameType>(gameType);
    return room;
}

class ApplicationServiceTest : public ::testing::Test {
protected:
    // Replaces the service and its connection but keeps the driver, the scene loader and the crash
    // fake. Their records therefore run on from one Make to the next until Reach clears them.
    void Make(Engine::AspectRatio aspect = Engine::AspectRatio::Ratio16X9) {
        ApplicationServiceSettings settings;
        settings.application = &application;
        // Captures the aspect by value, because the service may ask for it after Make has
        // returned.
        settings.aspectRatio = [aspect] { return aspect; };
        service = std::make_shared<ApplicationService>(settings, scenes, crash);
        connection =
            service->OnStateChanged().Connect([this](ApplicationState state) { raised.push_back(state); });
    }

    // The game type counts for PlayGame alone; PlayHost opens a room of the regular type whatever
    // is passed.
    void Invoke(Call call, int gameType = Api::game_type_regular) {
        switch (call) {
            case Call::LogInSuccessful:
                service->LogInSuccessful();
                break;
            case Call::FinishLoading:
                service->FinishLoading();
                break;
            case Call::PlayTutorial:
                service->PlayTutorial();
                break;
            case Call::BackToLobby:
                service->BackToLobby();
                break;
            case Call::Restart:
                service->RestartApplication();
                break;
            case Call::PlayGame:
                service->PlayGame(Room("next", gameType));
                break;
            case Call::RestartGame:
                service->RestartGame();
                break;
            case Call::PlayHost:
                service->PlayHostGameMode(Room("host"));
                break;
        }
    }
    // The fake loader takes one frame for each operation. The longest chain after a single call is
    // the restart from the log-in state with three operations, so six frames let it finish.
    void Settle() { driver.StepFrames(6); }

    // From start-up through the calls that lead to the state, then with the records cleared.
    void Reach(ApplicationState state) {
        service->Initialize();
        Settle();
        // For Game the path is LogInSuccessful, FinishLoading, PlayGame. LogIn falls to the
        // default with an empty path, since Initialize alone leads there.
        const std::vector<Call> path = [state]() -> std::vector<Call> {
            switch (state) {
                case ApplicationState::Loading:
                    return {Call::LogInSuccessful};
                case ApplicationState::Lobby:
                    return {Call::LogInSuccessful, Call::FinishLoading};
                case ApplicationState::Tutorial:
                    return {Call::LogInSuccessful, Call::PlayTutorial};
                case ApplicationState::Game:
                    return {Call::LogInSuccessful, Call::FinishLoading, Call::PlayGame};
                case ApplicationState::HostGameMode:
                    return {Call::LogInSuccessful, Call::FinishLoading, Call::PlayHost};
                default:
                    return {};
            }
        }();
        for (Call call : path) {
            Invoke(call);
            // Each move finishes before the next call, so the walk does not depend on how the
            // service queues calls.
            Settle();
        }
        // The assertion returns from Reach on a mismatch, before the records are cleared.
        ASSERT_EQ(service->State(), state);
        scenes->operations.clear();
        raised.clear();
        crash->gameModes.clear();
    }

    // The order of these fields matters: application takes its loop from driver, and the service
    // is given a pointer to application. Members are destroyed in reverse, so the fixture lets go
    // of the service before either of them is gone.
    Core::TestDriver driver;
    Engine::Application application{driver.Loop()};
    std::shared_ptr<FakeSceneLoader> scenes = std::make_shared<FakeSceneLoader>();
    std::shared_ptr<Framework::FakeCrashlyticsService> crash =
        std::make_shared<Framework::FakeCrashlyticsService>();
    std::shared_ptr<ApplicationService> service;
    Core::EventConnection connection;
    std::vector<ApplicationState> raised;
};

// One line of the transition table. The operations are the full list in order, so an extra,
// missing or swapped scene step fails the row. An empty list with target equal to from means that
// the call was refused or had nothing to do.
struct Row {
    ApplicationState from;
    Call call;
    int gameType;
    ApplicationState target;
    std::vector<std::string> operations;
    // What OnStateChanged was raised with; none for the calls that do not raise it.
    std::optional<ApplicationState> raised;
};

// The raised state is the one asked for, not the one reached. BackToLobby during Loading leaves
// the state at Loading and touches no scene, yet raises Lobby. In these rows BackToLobby, PlayGame
// and PlayHost raise even when they do not move, while the other calls raise nothing.
TEST_F(ApplicationServiceTest, EachStateAndCallMovesAsTheTableSaysWithItsSceneWorkInOrder) {
    using S = ApplicationState;
    const int regular = Api::game_type_regular;
    // Each restart ends with this load, and no row unloads Overlay. Loading has no scene of its
    // own, so a restart from there consists of this load alone.
    const std::string logIn = "load LogIn single active";
    // The game type picks the scene: speed bingo loads Game_SpeedBingo, slot loads Game_Slot, and
    // the regular type and the number 7 both load Game.
    const std::vector<Row> rows{
        {S::LogIn, Call::LogInSuccessful, regular, S::Loading, {"load Overlay additive", "unload LogIn"}, {}},
        {S::LogIn, Call::Restart, regular, S::LogIn, {"load Overlay additive", "unload LogIn", logIn}, {}},
        {S::LogIn, Call::BackToLobby, regular, S::LogIn, {}, S::Lobby},
        {S::Loading, Call::FinishLoading, regular, S::Lobby, {"load Lobby additive active"}, {}},
        {S::Loading, Call::Restart, regular, S::LogIn, {logIn}, {}},
        {S::Loading, Call::PlayTutorial, regular, S::Tutorial, {"load Tutorial additive active"}, {}},
        {S::Loading, Call::BackToLobby, regular, S::Loading, {}, S::Lobby},
        {S::Loading, Call::PlayHost, regular, S::Loading, {}, S::HostGameMode},
        {S::Lobby, Call::Restart, regular, S::LogIn, {"unload Lobby", logIn}, {}},
        {S::Lobby,
         Call::PlayTutorial,
         regular,
         S::Tutorial,
         {"unload Lobby", "load Tutorial additive active"},
         {}},
        {S::Lobby, Call::PlayGame, regular, S::Game, {"unload Lobby", "load Game additive active"}, S::Game},
        {S::Lobby,
         Call::PlayGame,
         Api::game_type_speed_bingo,
         S::Game,
         {"unload Lobby", "load Game_SpeedBingo additive active"},
         S::Game},
        {S::Lobby,
         Call::PlayGame,
         Api::game_type_slot,
         S::Game,
         {"unload Lobby", "load Game_Slot additive active"},
         S::Game},
        {S::Lobby, Call::PlayGame, 7, S::Game, {"unload Lobby", "load Game additive active"}, S::Game},
        {S::Lobby,
         Call::PlayHost,
         regular,
         S::HostGameMode,
         {"unload Lobby", "load HostGameMode additive active"},
         S::HostGameMode},
        {S::Lobby, Call::BackToLobby, regular, S::Lobby, {}, S::Lobby},
        {S::Lobby, Call::FinishLoading, regular, S::Lobby, {}, {}},
        {S::Game, Call::Restart, regular, S::LogIn, {"unload Game", logIn}, {}},
        {S::Game,
         Call::BackToLobby,
         regular,
         S::Lobby,
         {"unload Game", "load Lobby additive active"},
         S::Lobby},
        {S::Game,
         Call::PlayGame,
         Api::game_type_slot,
         S::Game,
         {"unload Game", "load Game_Slot additive active"},
         S::Game},
        {S::Game, Call::RestartGame, regular, S::Game, {"unload Game", "load Game additive active"}, {}},
        {S::Game, Call::PlayTutorial, regular, S::Game, {}, {}},
        {S::HostGameMode, Call::Restart, regular, S::LogIn, {"unload HostGameMode", logIn}, {}},
        {S::HostGameMode,
         Call::BackToLobby,
         regular,
         S::Lobby,
         {"unload HostGameMode", "load Lobby additive active"},
         S::Lobby},
        {S::HostGameMode,
         Call::PlayGame,
         regular,
         S::Game,
         {"unload HostGameMode", "load Game additive active"},
         S::Game},
        {S::HostGameMode,
         Call::RestartGame,
         regular,
         S::HostGameMode,
         {"unload HostGameMode", "load HostGameMode additive active"},
         {}},
        {S::Tutorial,
         Call::BackToLobby,
         regular,
         S::Lobby,
         {"unload Tutorial", "load Lobby additive active"},
         S::Lobby},
        {S::Tutorial,
         Call::PlayGame,
         regular,
         S::Game,
         {"unload Tutorial", "load Game additive active"},
         S::Game},
        // A restart during the tutorial goes back to the log-in instead of being refused.
        {S::Tutorial, Call::Restart, regular, S::LogIn, {"unload Tutorial", logIn}, {}},
        {S::Tutorial, Call::PlayHost, regular, S::Tutorial, {}, S::HostGameMode},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(Framework::ToString(row.from)) + " call " +
                     std::to_string(static_cast<int>(row.call)) + " type " + std::to_string(row.gameType));
        // A new service for each row, so that no state or room carries over from the row before.
        Make();
        Reach(row.from);
        Invoke(row.call, row.gameType);
        Settle();
        EXPECT_EQ(service->State(), row.target);
        EXPECT_EQ(scenes->operations, row.operations);
        // The optional becomes a list of one entry or none, so a state raised twice fails as well.
        EXPECT_EQ(raised,
                  row.raised ? std::vector<ApplicationState>{*row.raised} : std::vector<ApplicationState>{});
    }
}

TEST_F(ApplicationServiceTest, StartUpLoadsTheLogInSceneAloneAndSetsTheRunSettingsAndLogContext) {
    Testing::AppLogCapture log;
    Make();
    // No Settle follows: the state, the start of the scene load and the settings must be there as
    // soon as Initialize returns.
    service->Initialize();
    EXPECT_EQ(service->State(), ApplicationState::LogIn);
    EXPECT_EQ(scenes->operations, std::vector<std::string>{"load LogIn single active"});
    EXPECT_EQ(application.TargetFrameRate(), 60);
    EXPECT_EQ(application.SleepTimeout(), Engine::Application::NeverSleep);
    EXPECT_TRUE(Logging::GlobalContext::Get("client_version").has_value());
    EXPECT_EQ(Logging::GlobalContext::Get("os"), Logging::PropertyValue(application.Platform()));
}

TEST_F(ApplicationServiceTest, PlayGameFromLoadingIsRefusedYetRaisesTheChangeAndReplacesTheRoom) {
    Make();
    Reach(ApplicationState::Loading);
    service->PlayGame(Room("r1", Api::game_type_speed_bingo));
    Settle();
    EXPECT_EQ(service->State(), ApplicationState::Loading);
    EXPECT_TRUE(scenes->operations.empty());
    EXPECT_EQ(raised, std::vector<ApplicationState>{ApplicationState::Game});
    // The room is replaced although the move is refused, so CurrentRoomGame can name a room that
    // no scene was loaded for.
    ASSERT_TRUE(service->CurrentRoomGame().has_value());
    EXPECT_EQ(service->CurrentRoomGame()->GameId, "r1");
}

TEST_F(ApplicationServiceTest, TwoCallsInOneFrameRunInTurnAndTheSecondSeesTheFirstsState) {
    Make();
    Reach(ApplicationState::Loading);
    service->FinishLoading();
    // Called while the Lobby load is still under way. From Loading this call would be refused, so
    // ending in Game shows that it is judged only after the first move is done.
    service->PlayGame(Room("r2"));
    Settle();
    EXPECT_EQ(service->State(), ApplicationState::Game);
    EXPECT_EQ(scenes->operations, (std::vector<std::string>{"load Lobby additive active", "unload Lobby",
                                                            "load Game additive active"}));
}

TEST_F(ApplicationServiceTest, TheRoomJoinEventTellsTheModeAndWhereThePlayerCameFrom) {
    Make();
    Reach(ApplicationState::Lobby);
    // Starts after Reach, so that the log holds only the two joins below.
    Testing::AppLogCapture log;
    service->PlayGame(Room("a", Api::game_type_speed_bingo));
    Settle();
    // The second join starts from the Game state, so it reports round as the origin where the
    // first reported lobby; the regular type is written as normal.
    service->PlayGame(Room("b"));
    Settle();
    EXPECT_EQ(log.Analytics(),
              (std::vector<std::string>{"round_join, [[mode: speed_bingo][came_from: lobby]]",
                                        "round_join, [[mode: normal][came_from: round]]"}));
    EXPECT_EQ(Logging::GlobalContext::Get("room_name"), Logging::PropertyValue(std::string("Room b")));
    EXPECT_EQ(service->State(), ApplicationState::Game);
}

TEST_F(ApplicationServiceTest, HostScenesFollowTheScreenShapeAndTheCrashReportModeFollowsTheNavigation) {
    Make(Engine::AspectRatio::Ratio4X3);
    Reach(ApplicationState::Lobby);
    service->PlayHostGameMode(Room("h"));
    Settle();
    service->RestartGame();
    Settle();
    service->PlayGame(Room("g"));
    Settle();
    service->BackToLobby();
    Settle();
    // At 4:3 the host scene is HostGameMode43, and the unload must name that same variant. The
    // restart of the host game unloads and loads it again.
    EXPECT_EQ(scenes->operations,
              (std::vector<std::string>{"unload Lobby", "load HostGameMode43 additive active",
                                        "unload HostGameMode43", "load HostGameMode43 additive active",
                                        "unload HostGameMode43", "load Game additive active", "unload Game",
                                        "load Lobby additive active"}));
    // Four calls leave two entries: the host game and the return to the lobby set a mode, while
    // RestartGame and PlayGame add none.
    EXPECT_EQ(crash->gameModes, (std::vector<std::string>{"HostGameMode", "Lobby"}));
}

TEST_F(ApplicationServiceTest, TheRoomSurvivesARestartAndASilentChangeOnlyReplacesIt) {
    Make();
    Reach(ApplicationState::Game);
    service->SilentChangeRoom(Room("quiet"));
    service->RestartApplication();
    Settle();
    EXPECT_EQ(service->State(), ApplicationState::LogIn);
    ASSERT_TRUE(service->CurrentRoomGame().has_value());
    EXPECT_EQ(service->CurrentRoomGame()->GameId, "quiet");
    // Neither the silent change nor the restart raises a state, so the list stays as Reach left
    // it.
    EXPECT_TRUE(raised.empty());
}

TEST_F(ApplicationServiceTest, AFailingSceneLoadIsLoggedAndTheStateHasMovedToItsTarget) {
    Make();
    Reach(ApplicationState::Loading);
    Testing::AppLogCapture log;
    // The fake throws one frame into the load, when the move is already under way; the service
    // logs the failure and does not go back to Loading.
    scenes->failing.insert("Lobby");
    service->FinishLoading();
    Settle();
    EXPECT_EQ(service->State(), ApplicationState::Lobby);
    EXPECT_TRUE(log.HasLineContaining("Application state change FinishLoading failed"));
    scenes->failing.clear();
    // Shows that a failed move does not block the ones after it.
    service->RestartApplication();
    Settle();
    EXPECT_EQ(service->State(), ApplicationState::LogIn);
}

TEST_F(ApplicationServiceTest, TheHostModeSceneExistsWhenABuildScenePathNamesIt) {
    Make();
    EXPECT_FALSE(service->HostModeSceneExists());
    // The paths are set after Make, so the answer is worked out at the time of the call. The path
    // names the 4:3 variant while Make uses 16:9, so either variant is enough.
    scenes->scenePaths = {"Scenes/LogIn.scene", "Scenes/HostGameMode43.scene"};
    EXPECT_TRUE(service->HostModeSceneExists());
}

}  // namespace
}  // namespace Tovak::Application
