#pragma once

#include <memory>

namespace Tovak::Api {
class SlotRoomCollectionItem;
}  // namespace Tovak::Api

namespace Tovak::SlotClient {

// One strip position after parsing.
struct ParsedSymbol {
    static constexpr int BlankSymbolIndex = -1;

    // The symbol's place in the game's symbol settings; BlankSymbolIndex for a blank position.
    int Index = BlankSymbolIndex;
    // The place of this position inside a stacked symbol: 0 for its first position, then 1 … size − 1.
    int Pivot = 0;
    // A collection item shown on this symbol, or none.
    std::shared_ptr<const Api::SlotRoomCollectionItem> CollectionItem;
    bool HasCollectionItem = false;

    // Index −1, pivot 0, no collection item.
    static ParsedSymbol BlankSymbol() { return ParsedSymbol{}; }
    bool IsBlank() const { return Index < 0; }
};

struct ReelPosition {
    int Position = 0;
    int Variant = 0;
};

}  // namespace Tovak::SlotClient
