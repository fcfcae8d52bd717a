#pragma once

#include <vector>

namespace Tovak::Api {

class ChainOfferItem;
class PopupChainOffer;

namespace PopupChainOfferExtensions {

// Whether the chain offer is active (listed in the lobby, kept open in its pop-up):
// current_item_index lies within the steps, or the offer is looped and has at least one step.
bool IsActive(const PopupChainOffer& offer);

// The steps in ascending item_index, keeping the server's order among equal indexes. The
// pointers refer into the offer.
std::vector<const ChainOfferItem*> OrderedItems(const PopupChainOffer& offer);

// The step at a position counted from the first: on a looped offer a position at or past the end
// counts modulo the number of steps; the step is the first whose item_index equals the position.
// Null when no step has it.
const ChainOfferItem* ItemAt(const PopupChainOffer& offer, int position);

}  // namespace PopupChainOfferExtensions
}  // namespace Tovak::Api
