#pragma once

#include <vector>

#include "platform/engine/math/Vector3.h"

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// The round screen's panel of the player's cards as other views see it: where a card's cell is, and which
// cells are drawn above the overlays. A card index is the card's place in the panel (0 to 3), a cell index
// its place on the card; an index outside the panel or the card is logged and answers nothing.
class ICardsView {
public:
    virtual ~ICardsView() = default;

    // Shows the card views that have cards, with their hints.
    virtual void UpdateCards() = 0;
    // The origin for an index outside the panel or the card.
    virtual Engine::Vector3 GetCardCellWorldPosition(int cardIndex, int cellIndex) = 0;
    // Null for an index outside the panel or the card.
    virtual Engine::Transform* GetCardCellTransform(int cardIndex, int cellIndex) = 0;
    // Raises the listed cells of the card above the overlays.
    virtual void SetCellSpritesOrder(int cardIndex, const std::vector<int>& cells) = 0;
    // Returns every cell of the card to its own order.
    virtual void ResetCellsSpritesOrder(int cardIndex) = 0;
};

}  // namespace Tovak::BingoClient
