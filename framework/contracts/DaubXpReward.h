#pragma once

#include <string>
#include <utility>

namespace Tovak::Framework {

// The experience a consumed daub earned, shown on its cell. The server adds the experience itself.
struct DaubXpReward {
    DaubXpReward(std::string cardId, int cellIndex, int amount)
        : CardId(std::move(cardId)), CellIndex(cellIndex), Amount(amount) {}

    std::string CardId;
    int CellIndex = 0;
    int Amount = 0;
};

}  // namespace Tovak::Framework
