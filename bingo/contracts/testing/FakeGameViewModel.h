#pragma once

#include "bingo/contracts/IGameViewModel.h"

namespace Tovak::BingoClient {

// A game state a test moves with SetGameState (raising GameStateChanged on a change).
class FakeGameViewModel final : public IGameViewModel {
public:
    Core::Event<>& ConnectionLost() override { return connectionLost; }
    Core::Event<>& GameStateChanged() override { return gameStateChanged; }
    BingoClient::GameState GameState() const override { return gameState; }

    void SetGameState(BingoClient::GameState next) {
        if (next != gameState) {
            gameState = next;
            gameStateChanged.Raise();
        }
    }

    Core::Event<> connectionLost;
    Core::Event<> gameStateChanged;
    BingoClient::GameState gameState = BingoClient::GameState::WaitingToStart;
};

}  // namespace Tovak::BingoClient
