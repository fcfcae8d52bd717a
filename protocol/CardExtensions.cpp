/*
 * Supplies defaults for what a card may arrive without: its daub list and its multiplier.
 */
#include "protocol/CardExtensions.h"

#include "protocol/common.pb.h"

namespace Tovak::Api {

void CardExtensions::FillEmptyCardDaubs(Card& card) {
    if (card.card_daubs_size() > 0) {
        return;
    }
    // The list is empty here, so Resize only adds entries; a card without cells keeps an empty
    // list.
    card.mutable_card_daubs()->Resize(card.cells_size(), false);
}

int CardExtensions::GetMultiplier(const Card& card, int currentMultiplier) {
    return card.multiplier() != 0 ? card.multiplier() : currentMultiplier;
}

}  // namespace Tovak::Api
