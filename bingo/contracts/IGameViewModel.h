#pragma once

#include "bingo/contracts/GameState.h"
#include "platform/core/Event.h"

namespace Tovak::BingoClient {

// The room's game state as views see it.
class IGameViewModel {
public:
    virtual ~IGameViewModel() = default;

    // The room socket closed and a re-join starts.
    virtual Core::Event<>& ConnectionLost() = 0;
    virtual Core::Event<>& GameStateChanged() = 0;
    virtual BingoClient::GameState GameState() const = 0;
};

}  // namespace Tovak::BingoClient
