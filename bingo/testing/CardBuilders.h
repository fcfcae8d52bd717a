#pragma once

#include <string>
#include <vector>

#include "protocol/BitArray.h"
#include "protocol/common/Card.pb.h"

namespace Tovak::BingoClient::Testing {

// A mask of the given cells (bit k = cell k).
inline int Mask(std::initializer_list<int> cells) {
    int mask = 0;
    for (int cell : cells) {
        mask |= 1 << cell;
    }
    return mask;
}

// A bit array of the given length with the given cells set.
inline Api::BitArray Bits(int length, std::initializer_list<int> cells) {
    Api::BitArray bits(static_cast<std::size_t>(length));
    for (int cell : cells) {
        bits[static_cast<std::size_t>(cell)] = true;
    }
    return bits;
}

// A playable 5 x 5 card numbered 1 to 24 row by row around the free centre (number 0, extra-daubed),
// no daubs, no prizes.
inline Api::Card LargeCard(std::string cardId = "card-1") {
    Api::Card card;
    card.set_card_id(std::move(cardId));
    card.set_round_id("round-1");
    for (int cell = 0, number = 1; cell < 25; ++cell) {
        card.add_cells(cell == 12 ? 0 : number++);
        card.add_card_daubs(false);
        card.mutable_card_features()->add_extra_daubs(cell == 12);
    }
    return card;
}

inline Api::CellPrize& AddPrize(Api::Card& card, int cell, Api::ItemId item,
                                std::string collectionItem = "") {
    Api::CellPrize& prize = *card.mutable_card_features()->add_cell_prizes();
    prize.set_cell_index(cell);
    prize.set_item_id(item);
    prize.set_collection_item_id(std::move(collectionItem));
    return prize;
}

}  // namespace Tovak::BingoClient::Testing
