#pragma once

#include "bingo/contracts/IGameViewModel.h"

namespace Tovak::Framework {

// A game state a test moves with SetGameState (raising GameStateChanged on a change).
class FakeGameViewModel final : public IGameViewModel {
public:
    Core::Event<>& ConnectionLost() override { return connectionLost; }
    Core::Event<>& GameStateChanged() override { return gameStateChanged; }
    Framework::GameState GameState() const override { return gameState; }

    void SetGameState(Framework::GameState next) {
        if (next != gameState) {
            gameState = next;
            gameStateChanged.Raise();
        }
    }

    Core::Event<> connectionLost;
    Core::Event<> gameStateChanged;
    Framework::GameState gameState = Framework::GameState::WaitingToStart;
};

}  // namespace Tovak::Framework
