/*
 * Checks whether a chain offer is active, in which order its steps come and which step stands at a
 * position. A helper builds the offers and marks each step with its place in the input list, so
 * the tests recognise a step by its button text and not by its index, which may repeat. Looped
 * offers get rows of their own because the end of the list does not finish them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "protocol/PopupChainOfferExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

// A chain offer whose steps carry these item indexes, in this order; each step's button text
// names its place in the list, so that tests can tell equal indexes apart.
PopupChainOffer Offer(const std::vector<int>& indexes, bool looped, int current = 0) {
    PopupChainOffer offer;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        ChainOfferItem* item = offer.add_chain_offer_items();
        item->set_item_index(indexes[i]);
        // For indexes {1, 0, 1} the texts are #0, #1 and #2, so the two steps of index 1 stay
        // distinct.
        item->set_button_text("#" + std::to_string(i));
    }
    offer.set_is_looped(looped);
    offer.set_current_item_index(current);
    return offer;
}

TEST(PopupChainOfferExtensionsTests, AnOfferIsActiveWithinItsStepsOrWhenLoopedWithSteps) {
    struct Case {
        std::string name;
        PopupChainOffer offer;
        bool active;
    };
    // Without looping, the position must be from 0 to the number of steps less one. With looping,
    // any position tried here is active as long as there is a step, even -1, for which ItemAt
    // below finds no step. An active offer therefore does not promise a current step.
    const std::vector<Case> cases = {
        {"first of three", Offer({0, 1, 2}, false, 0), true},
        {"last of three", Offer({0, 1, 2}, false, 2), true},
        {"past the last of three: finished", Offer({0, 1, 2}, false, 3), false},
        {"a negative position", Offer({0, 1, 2}, false, -1), false},
        {"no steps", Offer({}, false, 0), false},
        {"looped past the end", Offer({0, 1, 2}, true, 7), true},
        {"looped at a negative position", Offer({0, 1, 2}, true, -1), true},
        {"looped without steps", Offer({}, true, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PopupChainOfferExtensions::IsActive(c.offer), c.active);
    }
}

TEST(PopupChainOfferExtensionsTests, StepsAreOrderedByIndexKeepingTheServersOrderAmongEqualOnes) {
    struct Case {
        std::vector<int> indexes;
        std::vector<std::string> order;
    };
    // The third row needs a stable sort: the steps of index 0 are #1 and #3, those of index 1 are
    // #0 and #2, and both pairs keep their input order.
    const std::vector<Case> cases = {
        {{2, 0, 1}, {"#1", "#2", "#0"}},
        {{0, 1, 2}, {"#0", "#1", "#2"}},
        {{1, 0, 1, 0}, {"#1", "#3", "#0", "#2"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.indexes));
        // Kept in a named variable so that the offer outlives the step pointers read in the loop.
        const PopupChainOffer offer = Offer(c.indexes, false);
        std::vector<std::string> order;
        for (const ChainOfferItem* item : PopupChainOfferExtensions::OrderedItems(offer)) {
            order.push_back(item->button_text());
        }
        EXPECT_EQ(order, c.order);
    }
}

TEST(PopupChainOfferExtensionsTests, AStepIsFoundByItsIndexAndALoopedOfferCountsPastTheEndModuloItsSteps) {
    struct Case {
        std::string name;
        PopupChainOffer offer;
        int position;
        std::string step;  // empty: none
    };
    // Positions are matched against the item index, not the place in the list: in {2, 0, 1}
    // position 0 is found at #1. For a looped offer of three, position 4 becomes 4 % 3 = 1, and
    // INT_MAX, 2147483647, also leaves 1. Without steps there is nothing to divide by, so that row
    // must be answered before the modulo.
    const std::vector<Case> cases = {
        {"steps out of order are found by index", Offer({2, 0, 1}, false), 0, "#1"},
        {"the last step", Offer({2, 0, 1}, false), 2, "#0"},
        {"past the end of a chain that is not looped", Offer({0, 1, 2}, false), 3, ""},
        {"looped: position 4 of three is the second step", Offer({0, 1, 2}, true), 4, "#1"},
        {"looped: position 3 of three is the first step", Offer({0, 1, 2}, true), 3, "#0"},
        {"looped: a position within the steps is not reduced", Offer({0, 1, 2}, true), 2, "#2"},
        {"looped: the largest position", Offer({0, 1, 2}, true), INT_MAX, "#1"},
        {"looped without steps", Offer({}, true), 4, ""},
        {"a negative position", Offer({0, 1, 2}, true), -1, ""},
        {"of two steps with one index the first", Offer({1, 0, 1}, false), 1, "#0"},
        {"an index that no step has", Offer({0, 2, 3}, false), 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChainOfferItem* item = PopupChainOfferExtensions::ItemAt(c.offer, c.position);
        // A missing step is turned into an empty text. This cannot be confused with a found one,
        // as the helper starts every button text with "#".
        EXPECT_EQ(item == nullptr ? std::string() : item->button_text(), c.step);
    }
}

}  // namespace
}  // namespace Tovak::Api
