/*
 * Forwards cell lookups to the card view at the given index. Both lookups go through CardAt, which
 * checks the index and logs a failure; they then answer a default vector or null.
 */
#include "mocks/scenes/cards/MockTutorialCardsView.h"

#include <string>

#include "bingo/views/CardView.h"
#include "framework/logging/Log.h"

namespace Tovak::Mock {

// The caller's name goes into the log to tell the two lookups apart. An unset slot counts as
// missing, and the range is tested first so that the slot is never read out of bounds.
BingoClient::CardView* MockTutorialCardsView::CardAt(int cardIndex, std::string_view caller) const {
    if (cardIndex < 0 || cardIndex >= static_cast<int>(_cardViews.size()) || !_cardViews[cardIndex]) {
        Framework::Log::Error(std::string(caller) + ": no card view " + std::to_string(cardIndex));
        return nullptr;
    }
    return _cardViews[static_cast<std::size_t>(cardIndex)].Get();
}

Engine::Vector3 MockTutorialCardsView::GetCardCellWorldPosition(int cardIndex, int cellIndex) {
    BingoClient::CardView* card = CardAt(cardIndex, "MockTutorialCardsView.GetCardCellWorldPosition");
    return card != nullptr ? card->GetCardCellWorldPosition(cellIndex) : Engine::Vector3{};
}

Engine::Transform* MockTutorialCardsView::GetCardCellTransform(int cardIndex, int cellIndex) {
    BingoClient::CardView* card = CardAt(cardIndex, "MockTutorialCardsView.GetCardCellTransform");
    return card != nullptr ? card->GetCardCellTransform(cellIndex) : nullptr;
}

}  // namespace Tovak::Mock
