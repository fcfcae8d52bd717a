/*
 * Moves the program between its screens with a state machine whose entry and exit actions load and
 * unload scenes. The public calls hand a trigger to Fire, which does not wait for the scenes;
 * those that take a room store it before firing. Entry actions with a choice of scene remember the
 * one they chose, and the matching exit actions unload that one. Initialize has to run first,
 * because it registers the transitions and leaves the Start state.
 */
#include "app/ApplicationService.h"

#include <exception>
#include <string>
#include <utility>

#include "framework/Config.h"
#include "framework/analytics/AnalyticsDataKeys.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "framework/utils/VersionUtils.h"
#include "platform/engine/device/Application.h"
#include "platform/fsm/RefusedTriggerException.h"
#include "platform/logging/GlobalContext.h"
#include "platform/tasks/Try.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application {

using Engine::LoadSceneMode;
using Framework::ApplicationState;

namespace {

// Runs a firing to its end: a refused trigger changes nothing and is only noted; any other failure (a scene
// that does not load) is logged, so that it is never lost.
Tasks::Task<> Settle(Tasks::Task<> firing, std::string trigger) {
    // Try turns a thrown failure into an outcome that can be sorted by type below. The trigger's
    // name is taken by value because this coroutine can outlive the call to Fire that started it.
    Tasks::Outcome<> outcome = co_await Tasks::Try(std::move(firing));
    if (outcome.Succeeded() || outcome.IsCanceled()) {
        co_return;
    }
    try {
        std::rethrow_exception(outcome.Error());
    } catch (const Fsm::RefusedTriggerException& refused) {
        Framework::Log::Debug(std::string(refused.what()));
    } catch (...) {
        Framework::Log::Error("Application state change " + trigger + " failed", std::current_exception());
    }
}

}  // namespace

// The result is the name handed to the scene loader, so changing a literal changes which scene is
// loaded. "LogIn" and "Overlay" must also equal SceneLoader::LogInScene and
// SceneLoader::OverlayScene, which pick the parent context.
std::string_view ToString(ApplicationService::Scene scene) {
    using Scene = ApplicationService::Scene;
    switch (scene) {
        case Scene::Start:
            return "Start";
        case Scene::Overlay:
            return "Overlay";
        case Scene::LogIn:
            return "LogIn";
        case Scene::Lobby:
            return "Lobby";
        case Scene::Game:
            return "Game";
        case Scene::Tutorial:
            return "Tutorial";
        case Scene::HostGameMode:
            return "HostGameMode";
        case Scene::HostGameMode43:
            return "HostGameMode43";
        case Scene::Game_SpeedBingo:
            return "Game_SpeedBingo";
        case Scene::Game_Slot:
            return "Game_Slot";
    }
    return "";
}

std::string_view ToString(ApplicationService::Trigger trigger) {
    using Trigger = ApplicationService::Trigger;
    switch (trigger) {
        case Trigger::Restart:
            return "Restart";
        case Trigger::StartLogIn:
            return "StartLogIn";
        case Trigger::LogInSuccessful:
            return "LogInSuccessful";
        case Trigger::BackToLobby:
            return "BackToLobby";
        case Trigger::PlayGame:
            return "PlayGame";
        case Trigger::PlayTutorial:
            return "PlayTutorial";
        case Trigger::RestartGame:
            return "RestartGame";
        case Trigger::FinishLoading:
            return "FinishLoading";
        case Trigger::PlayHostGameMode:
            return "PlayHostGameMode";
    }
    return "";
}

ApplicationService::ApplicationService(ApplicationServiceSettings settings,
                                       std::shared_ptr<ISceneLoader> sceneLoader,
                                       std::shared_ptr<Framework::ICrashlyticsService> crashlyticsService)
    : settings_(std::move(settings)),
      sceneLoader_(std::move(sceneLoader)),
      _crashlyticsService(std::move(crashlyticsService)) {}

// A game type that gets its own scene needs a case here, a Scene value and that value's text in
// ToString.
ApplicationService::Scene ApplicationService::GameSceneOf(int gameType) {
    switch (gameType) {
        case Api::game_type_speed_bingo:
            return Scene::Game_SpeedBingo;
        case Api::game_type_slot:
            return Scene::Game_Slot;
        default:
            return Scene::Game;
    }
}

void ApplicationService::Initialize() {
    AService::Initialize();
    // StartLogIn is refused until Configure has permitted it from Start, so this order must stay.
    Configure();
    Fire(Trigger::StartLogIn);
    Framework::Config::IsHostApplication = false;
    if (settings_.application != nullptr) {
        settings_.application->SetTargetFrameRate(60);
        settings_.application->SetSleepTimeout(Engine::Application::NeverSleep);
        Logging::GlobalContext::Set("os", settings_.application->Platform());
    }
    Logging::GlobalContext::Set("client_version", Framework::VersionUtils::MajorMinorPatchVersions());
}

// A trigger that the current state does not permit is refused, and Settle notes it. A normal start
// runs Start, LogIn, Loading, Lobby: leaving LogIn swaps its scene for the overlay, Loading has no
// scene action, and entering Lobby adds the lobby scene.
void ApplicationService::Configure() {
    const auto additive = LoadSceneMode::Additive;
    StateMachine.Configure(ApplicationState::Start).Permit(Trigger::StartLogIn, ApplicationState::LogIn);

    StateMachine.Configure(ApplicationState::LogIn)
        .Permit(Trigger::LogInSuccessful, ApplicationState::Loading)
        .PermitReentry(Trigger::Restart)
        .OnEntryAsync([this] { return Load(Scene::LogIn, LoadSceneMode::Single, true); })
        .OnExitAsync([this]() -> Tasks::Task<> {
            // The overlay comes first because later screens take their parent context from it, and
            // no exit action here unloads it. If its load throws, the log-in scene's unload is not
            // reached.
            co_await Load(Scene::Overlay, LoadSceneMode::Additive, false);
            co_await Unload(Scene::LogIn);
        });

    StateMachine.Configure(ApplicationState::Loading)
        .Permit(Trigger::FinishLoading, ApplicationState::Lobby)
        .Permit(Trigger::Restart, ApplicationState::LogIn)
        .Permit(Trigger::PlayTutorial, ApplicationState::Tutorial);

    StateMachine.Configure(ApplicationState::Lobby)
        .Permit(Trigger::Restart, ApplicationState::LogIn)
        .Permit(Trigger::PlayTutorial, ApplicationState::Tutorial)
        .Permit(Trigger::PlayGame, ApplicationState::Game)
        .Permit(Trigger::PlayHostGameMode, ApplicationState::HostGameMode)
        .OnEntryAsync([this, additive] { return Load(Scene::Lobby, additive, true); })
        .OnExitAsync([this] { return Unload(Scene::Lobby); });

    StateMachine.Configure(ApplicationState::Game)
        .Permit(Trigger::Restart, ApplicationState::LogIn)
        .Permit(Trigger::BackToLobby, ApplicationState::Lobby)
        .PermitReentry(Trigger::RestartGame)
        .OnEntryAsync([this, additive] {
            // Stored because currentRoomGame_ may be replaced before the exit runs. When a speed
            // bingo room follows a slot room, PlayGame stores the new room, the exit still unloads
            // Game_Slot from this field, and the entry then loads Game_SpeedBingo.
            _currentGameScene =
                GameSceneOf(currentRoomGame_ ? static_cast<int>(currentRoomGame_->GameType) : 0);
            return Load(_currentGameScene, additive, true);
        })
        .OnExitAsync([this] { return Unload(_currentGameScene); });

    StateMachine.Configure(ApplicationState::HostGameMode)
        .Permit(Trigger::Restart, ApplicationState::LogIn)
        .Permit(Trigger::BackToLobby, ApplicationState::Lobby)
        .Permit(Trigger::PlayGame, ApplicationState::Game)
        .PermitReentry(Trigger::RestartGame)
        .OnEntryAsync([this, additive] {
            // An empty aspectRatio function gives HostGameMode; testing it first avoids the
            // exception that calling an empty std::function throws. The shape is read anew at each
            // entry.
            const bool square =
                settings_.aspectRatio && settings_.aspectRatio() == Engine::AspectRatio::Ratio4X3;
            _hostScene = square ? Scene::HostGameMode43 : Scene::HostGameMode;
            return Load(_hostScene, additive, true);
        })
        .OnExitAsync([this] { return Unload(_hostScene); });

    // Restart from the tutorial too: without it a restart asked for during the tutorial (after a fatal
    // error, with the loading screen already up) would be refused and leave the player stuck.
    StateMachine.Configure(ApplicationState::Tutorial)
        .Permit(Trigger::BackToLobby, ApplicationState::Lobby)
        .Permit(Trigger::PlayGame, ApplicationState::Game)
        .Permit(Trigger::Restart, ApplicationState::LogIn)
        .OnEntryAsync([this, additive] { return Load(Scene::Tutorial, additive, true); })
        .OnExitAsync([this] { return Unload(Scene::Tutorial); });
}

// The task is detached, so State() may still be the old state when this returns, and a failure
// reaches the log but not the caller.
void ApplicationService::Fire(Trigger trigger) {
    Settle(StateMachine.FireAsync(trigger), std::string(ToString(trigger))).Forget();
}

Tasks::Task<> ApplicationService::Load(Scene scene, LoadSceneMode mode, bool makeActive) {
    return sceneLoader_->LoadSceneAsync(std::string(ToString(scene)), mode, makeActive);
}

Tasks::Task<> ApplicationService::Unload(Scene scene) {
    return sceneLoader_->UnloadSceneAsync(std::string(ToString(scene)));
}

bool ApplicationService::IsAnyGameState() const {
    const ApplicationState state = State();
    return state == ApplicationState::Game || state == ApplicationState::HostGameMode;
}

// A substring search, so a path holding HostGameMode43 is a match as well.
bool ApplicationService::HostModeSceneExists() const {
    return sceneLoader_->AnyScenePathContains(ToString(Scene::HostGameMode));
}

void ApplicationService::LogInSuccessful() {
    Fire(Trigger::LogInSuccessful);
}

void ApplicationService::FinishLoading() {
    Fire(Trigger::FinishLoading);
}

void ApplicationService::PlayTutorial() {
    Fire(Trigger::PlayTutorial);
}

void ApplicationService::BackToLobby() {
    SetGameMode(ApplicationState::Lobby);
    // Listeners hear of the change before the trigger is fired, so they cannot rely on State() or
    // on the lobby scene being there yet.
    onStateChanged_.Raise(ApplicationState::Lobby);
    Fire(Trigger::BackToLobby);
}

// Permitted in every state but Start; in LogIn it re-enters that state.
void ApplicationService::RestartApplication() {
    Fire(Trigger::Restart);
}

void ApplicationService::PlayGame(Framework::ShowGameModel gameModel) {
    SetRoomName(gameModel);
    using Keys = Framework::AnalyticsDataKeys;
    // Built before the model is moved from and before the trigger is fired, since it needs the
    // game type and the state being left. A join from the tutorial counts as "round" too.
    Framework::AnalyticsData data{
        {std::string(Keys::Mode),
         std::string(gameModel.GameType == Api::game_type_speed_bingo ? "speed_bingo" : "normal")},
        {std::string(Keys::CameFrom), std::string(State() == ApplicationState::Lobby ? "lobby" : "round")}};
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::round_join, std::move(data),
                                    {std::string(Keys::RoundId)});
    // Must precede Fire: the Game entry action picks its scene from this room.
    currentRoomGame_ = std::move(gameModel);
    onStateChanged_.Raise(ApplicationState::Game);
    // Game does not permit PlayGame, so joining another room from there has to be a re-entry.
    // HostGameMode permits both triggers, but RestartGame would re-enter the host screen, so
    // PlayGame is fired there.
    Fire(State() == ApplicationState::Game ? Trigger::RestartGame : Trigger::PlayGame);
}

void ApplicationService::RestartGame() {
    Fire(Trigger::RestartGame);
}

void ApplicationService::PlayHostGameMode(Framework::ShowGameModel gameModel) {
    SetRoomName(gameModel);
    currentRoomGame_ = std::move(gameModel);
    SetGameMode(ApplicationState::HostGameMode);
    onStateChanged_.Raise(ApplicationState::HostGameMode);
    Fire(Trigger::PlayHostGameMode);
}

// Raises no event and fires no trigger, so the loaded scene stays. The new room's type takes
// effect at the next entry to Game, one by RestartGame included.
void ApplicationService::SilentChangeRoom(Framework::ShowGameModel room) {
    currentRoomGame_ = std::move(room);
}

void ApplicationService::SetGameMode(ApplicationState state) {
    if (_crashlyticsService != nullptr) {
        _crashlyticsService->SetGameMode(std::string(Framework::ToString(state)));
    }
}

void ApplicationService::SetRoomName(const Framework::ShowGameModel& room) {
    Logging::GlobalContext::Set("room_name", room.GameName);
}

}  // namespace Tovak::Application
