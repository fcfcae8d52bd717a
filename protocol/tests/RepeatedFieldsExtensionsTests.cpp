/*
 * Checks the two conversions between a repeated bool field and a bit array: appending bits to a
 * list, and copying a list into a new array. Two small helpers turn plain vectors into repeated
 * fields and back, so that the tables can be written as braced lists.
 */
#include <google/protobuf/repeated_field.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/RepeatedFieldsExtensions.h"

namespace Tovak::Api {
namespace {

using google::protobuf::RepeatedField;

RepeatedField<bool> List(const std::vector<bool>& values) {
    RepeatedField<bool> list;
    for (bool value : values) {
        list.Add(value);
    }
    return list;
}

std::vector<bool> Values(const RepeatedField<bool>& list) {
    return std::vector<bool>(list.begin(), list.end());
}

TEST(RepeatedFieldsExtensionsTests, AddBitArrayAppendsOneElementPerBitInOrder) {
    struct Case {
        std::string name;
        std::vector<bool> list;
        BitArray bits;
        std::vector<bool> result;
    };
    std::vector<bool> card(25, false);
    // Element 12 is the middle one of 25. A single set bit shows up any shift in the position of
    // the appended elements.
    card[12] = true;
    std::vector<bool> twoCards = card;
    twoCards.insert(twoCards.end(), card.begin(), card.end());
    // In the last row the second card starts at element 25, so its set bit is expected at 25 + 12
    // = 37, while the first stays at 12.
    const std::vector<Case> cases = {
        {"into an empty list", {}, {true, false, true}, {true, false, true}},
        {"after what the list holds, which stays", {false, true}, {true}, {false, true, true}},
        {"no bits leave the list unchanged", {true, false}, {}, {true, false}},
        {"a card onto a card makes 50 elements", card, card, twoCards},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each row, since the call appends to it in place.
        RepeatedField<bool> list = List(c.list);
        RepeatedFieldsExtensions::AddBitArray(list, c.bits);
        EXPECT_EQ(Values(list), c.result);
    }
}

// The empty list must give an array of length 0, and the last row, which is no palindrome when its
// ends are compared, would reveal a reversed order.
TEST(RepeatedFieldsExtensionsTests, ToBitArrayIsAsLongAsTheListWithBitIBeingElementI) {
    for (const std::vector<bool>& values :
         {std::vector<bool>{}, std::vector<bool>{true}, std::vector<bool>{false, true, true, false}}) {
        SCOPED_TRACE(values.size());
        const BitArray bits = RepeatedFieldsExtensions::ToBitArray(List(values));
        EXPECT_EQ(bits, values);
    }
}

}  // namespace
}  // namespace Tovak::Api
