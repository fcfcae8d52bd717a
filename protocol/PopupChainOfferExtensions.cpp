/*
 * Reads a chain offer's steps, which may arrive in any order: the step's own item_index gives its
 * place, not its position in the list.
 */
#include "protocol/PopupChainOfferExtensions.h"

#include <algorithm>

#include "protocol/common.pb.h"

namespace Tovak::Api::PopupChainOfferExtensions {

bool IsActive(const PopupChainOffer& offer) {
    const int steps = offer.chain_offer_items_size();
    const int current = offer.current_item_index();
    // With 3 steps, a current index of 3 ends a plain offer but leaves a looped one active.
    return (current >= 0 && current < steps) || (offer.is_looped() && steps > 0);
}

std::vector<const ChainOfferItem*> OrderedItems(const PopupChainOffer& offer) {
    std::vector<const ChainOfferItem*> items;
    items.reserve(static_cast<std::size_t>(offer.chain_offer_items_size()));
    for (const ChainOfferItem& item : offer.chain_offer_items()) {
        items.push_back(&item);
    }
    std::stable_sort(items.begin(), items.end(), [](const ChainOfferItem* a, const ChainOfferItem* b) {
        return a->item_index() < b->item_index();
    });
    return items;
}

const ChainOfferItem* ItemAt(const PopupChainOffer& offer, int position) {
    const int steps = offer.chain_offer_items_size();
    // On a looped offer of 3 steps, position 7 becomes 1. Testing steps > 0 avoids a division by
    // zero, and negative positions stay as they are and are simply looked up.
    if (offer.is_looped() && steps > 0 && position >= steps) {
        position %= steps;
    }
    const auto& items = offer.chain_offer_items();
    const auto found = std::find_if(items.begin(), items.end(), [position](const ChainOfferItem& item) {
        return item.item_index() == position;
    });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace Tovak::Api::PopupChainOfferExtensions
