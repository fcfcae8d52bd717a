/*
 * Keeps the application state in public members that a test sets and reads, and appends each
 * navigation call's name to one list. Navigation is only recorded: it neither changes the state
 * nor raises the event.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/contracts/IApplicationService.h"

namespace Tovak::Framework {

// A state a test moves with SetState (raising OnStateChanged); records the navigation calls.
class FakeApplicationService final : public IApplicationService {
public:
    ApplicationState State() const override { return state; }
    Core::Event<ApplicationState>& OnStateChanged() override { return stateChanged; }
    bool IsAnyGameState() const override {
        return state == ApplicationState::Game || state == ApplicationState::HostGameMode;
    }
    std::optional<ShowGameModel> CurrentRoomGame() const override { return currentRoomGame; }
    void BackToLobby() override { calls.emplace_back("BackToLobby"); }
    void RestartGame() override { calls.emplace_back("RestartGame"); }
    void RestartApplication() override { calls.emplace_back("RestartApplication"); }

    void SetState(ApplicationState next) {
        // Stored before the event is raised, so a handler that reads State() sees the new value.
        // Setting the same state again raises the event again.
        state = next;
        stateChanged.Raise(next);
    }

    ApplicationState state = ApplicationState::Start;
    Core::Event<ApplicationState> stateChanged;
    std::optional<ShowGameModel> currentRoomGame;
    std::vector<std::string> calls;
};

}  // namespace Tovak::Framework
