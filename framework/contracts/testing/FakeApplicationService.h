/*
 * Simulates the application's state and current game without running a scene. Navigation calls are
 * written to `calls` and do not move `state`; the test does that with SetState, which tells the
 * subscribers. The three members that take a game model also replace `currentRoomGame`, which the
 * other calls leave in place.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/contracts/IApplicationService.h"

namespace Tovak::Framework {

// A state a test moves with SetState (raising OnStateChanged); records the navigation calls.
class FakeApplicationService final : public IApplicationService {
public:
    Core::Event<ApplicationState>& OnStateChanged() override { return stateChanged; }
    ApplicationState State() const override { return state; }
    // Derived from `state`, so it follows SetState; `currentRoomGame` plays no part.
    bool IsAnyGameState() const override {
        return state == ApplicationState::Game || state == ApplicationState::HostGameMode;
    }
    std::optional<ShowGameModel> CurrentRoomGame() const override { return currentRoomGame; }
    bool HostModeSceneExists() const override { return hostModeSceneExists; }
    void LogInSuccessful() override { calls.emplace_back("LogInSuccessful"); }
    void FinishLoading() override { calls.emplace_back("FinishLoading"); }
    void PlayTutorial() override { calls.emplace_back("PlayTutorial"); }
    void BackToLobby() override { calls.emplace_back("BackToLobby"); }
    void RestartApplication() override { calls.emplace_back("RestartApplication"); }
    // The id is read before the model is moved into `currentRoomGame`; after the move it could be
    // empty. A model with id "g1" is logged as "PlayGame g1".
    void PlayGame(ShowGameModel gameModel) override {
        calls.emplace_back("PlayGame " + gameModel.GameId);
        currentRoomGame = std::move(gameModel);
    }
    void RestartGame() override { calls.emplace_back("RestartGame"); }
    void PlayHostGameMode(ShowGameModel gameModel) override {
        calls.emplace_back("PlayHostGameMode " + gameModel.GameId);
        currentRoomGame = std::move(gameModel);
    }
    void SilentChangeRoom(ShowGameModel room) override {
        calls.emplace_back("SilentChangeRoom " + room.GameId);
        currentRoomGame = std::move(room);
    }

    // The field changes before the event, so a handler that calls State() sees the new value.
    // Setting the current state again raises the event again.
    void SetState(ApplicationState next) {
        state = next;
        stateChanged.Raise(next);
    }

    ApplicationState state = ApplicationState::Start;
    Core::Event<ApplicationState> stateChanged;
    std::optional<ShowGameModel> currentRoomGame;
    bool hostModeSceneExists = false;
    std::vector<std::string> calls;
};

}  // namespace Tovak::Framework
