/*
 * Runs a table of message pairs through Equals and Hash. The table is built by one function,
 * partly from setters and partly from raw wire bytes where a setter cannot produce the input, such
 * as unknown fields or a chosen order of map entries. One test then walks the table and asks for
 * symmetry, reflexivity and hashes that agree with the expected answer. A second test builds one
 * map in two insertion orders and then changes one of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "protocol/MessageEquality.h"
#include "protocol/WireEncoding.h"
#include "protocol/api.pb.h"
#include "protocol/tests/Hex.h"
#include "protocol/tests/MakeMessage.h"

namespace Tovak::Api {
namespace {

using google::protobuf::Message;
using Testing::FromHex;
using Testing::Make;

// Reads a message of type T from hex bytes. A failed parse is recorded with the hex text but does
// not stop the caller, which still gets the message as the parse left it.
template <class T>
std::unique_ptr<Message> FromBytes(const std::string& hex) {
    auto message = std::make_unique<T>();
    EXPECT_TRUE(Parse(FromHex(hex), *message)) << hex;
    return message;
}

// One row of the table. The messages are held through the base class so that rows of different
// types fit in one vector, and the unique pointers make a row movable but not copyable.
struct Pair {
    std::string name;
    std::unique_ptr<Message> a;
    std::unique_ptr<Message> b;
    bool equal;
};

std::vector<Pair> Pairs() {
    std::vector<Pair> pairs;
    // The returned function holds a reference to the vector, so it may be used only while that
    // vector is alive.
    auto add = Testing::AddTo(pairs);
    using Delay = GameConfigChangeNotification;
    // The operator == calls these two floats equal, so a comparison by value would fail this row.
    add("0.0 and -0.0 differ by their bits", Make<Delay>([](Delay& m) { m.set_chat_delay(0.0F); }),
        Make<Delay>([](Delay& m) { m.set_chat_delay(-0.0F); }), false);
    // The opposite trap: a NaN is unequal to itself under ==, so this row also needs a comparison
    // of the bits.
    add("a NaN equals the same NaN",
        Make<Delay>([](Delay& m) { m.set_chat_delay(std::numeric_limits<float>::quiet_NaN()); }),
        Make<Delay>([](Delay& m) { m.set_chat_delay(std::numeric_limits<float>::quiet_NaN()); }), true);
    add("doubles one bit apart differ", Make<RoundRules>([](RoundRules& m) { m.set_booster_cool_down(1.0); }),
        Make<RoundRules>([](RoundRules& m) { m.set_booster_cool_down(std::nextafter(1.0, 2.0)); }), false);
    add("lists compare in order", Make<BallCallNotification>([](BallCallNotification& m) {
            m.add_last_5_balls(1);
            m.add_last_5_balls(2);
        }),
        Make<BallCallNotification>([](BallCallNotification& m) {
            m.add_last_5_balls(2);
            m.add_last_5_balls(1);
        }),
        false);
    // Field 1 holds the map entries. The entry 0A 05 has the key "a" and an empty value; the entry
    // 0A 09 has the key "b" and a value of four bytes. The second message carries the same two
    // entries swapped.
    add("maps compare whatever the order of their entries on the wire",
        FromBytes<ApplyBoosterResponse>("0A 05 0A 01 61 12 00 0A 09 0A 01 62 12 04 0A 02 00 01"),
        FromBytes<ApplyBoosterResponse>("0A 09 0A 01 62 12 04 0A 02 00 01 0A 05 0A 01 61 12 00"), true);
    add("maps with one value apart differ",
        Make<RoundRules>([](RoundRules& m) { (*m.mutable_booster_selection_weights())["CoinBooster"] = 3; }),
        Make<RoundRules>([](RoundRules& m) { (*m.mutable_booster_selection_weights())["CoinBooster"] = 4; }),
        false);
    add("maps with other keys differ",
        Make<RoundRules>([](RoundRules& m) { (*m.mutable_booster_selection_weights())["CoinBooster"] = 3; }),
        Make<RoundRules>(
            [](RoundRules& m) { (*m.mutable_booster_selection_weights())["TripleDaubBooster"] = 3; }),
        false);
    // The bytes 98 06 are the tag 792, which is 99 * 8 + 0: field 99 as a varint, here with the
    // value 5. The known field, "a", is the same on both sides.
    add("an unknown field makes a difference", FromBytes<BingoCallRequest>("0A 01 61 98 06 05"),
        FromBytes<BingoCallRequest>("0A 01 61"), false);
    // AA 03 is the tag 426, or 53 * 8 + 2: field 53 with a length, here two bytes. Fields 99 and
    // 53 trade places between the two messages.
    add("unknown fields of different numbers may come in any order",
        FromBytes<BingoCallRequest>("98 06 05 AA 03 02 7A 7A"),
        FromBytes<BingoCallRequest>("AA 03 02 7A 7A 98 06 05"), true);
    // Field 99 comes twice, as 5 then 6 against 6 then 5. Sorting unknown fields by number must
    // therefore be stable and must not sort by value.
    add("unknown fields of one number keep their order", FromBytes<BingoCallRequest>("98 06 05 98 06 06"),
        FromBytes<BingoCallRequest>("98 06 06 98 06 05"), false);
    add("an empty sub-message differs from an absent one",
        Make<BatchedNotification>([](BatchedNotification& m) { m.mutable_bingo_call_notification(); }),
        std::make_unique<BatchedNotification>(), false);
    add("the members of a oneof differ even when both are empty",
        Make<JoinGameNotificationV2>([](JoinGameNotificationV2& m) { m.mutable_round_state(); }),
        Make<JoinGameNotificationV2>([](JoinGameNotificationV2& m) { m.mutable_slot_room_state(); }), false);
    add("unknown enumeration numbers compare as numbers",
        Make<RewardItem>([](RewardItem& m) { m.set_item_id(static_cast<ItemId>(145)); }),
        Make<RewardItem>([](RewardItem& m) { m.set_item_id(static_cast<ItemId>(146)); }), false);
    add("sub-messages compare deeply",
        Make<PurchaseCardResponse>([](PurchaseCardResponse& m) { m.add_cards()->add_cells(7); }),
        Make<PurchaseCardResponse>([](PurchaseCardResponse& m) { m.add_cards()->add_cells(8); }), false);
    // Both messages are empty, so the type is the one thing that can tell them apart.
    add("messages of two types are never equal", std::make_unique<GiftResponse>(),
        std::make_unique<FollowHostsResponse>(), false);
    return pairs;
}

TEST(MessageEqualityTests, EqualityAndHashFollowTheFieldsAndTheUnknownFields) {
    for (const Pair& pair : Pairs()) {
        SCOPED_TRACE(pair.name);
        EXPECT_EQ(Equals(*pair.a, *pair.b), pair.equal);
        EXPECT_EQ(Equals(*pair.b, *pair.a), pair.equal);
        // Not as trivial as it looks: the NaN row fails here if floats are compared with ==.
        EXPECT_TRUE(Equals(*pair.a, *pair.a));
        if (pair.equal) {
            EXPECT_EQ(Hash(*pair.a), Hash(*pair.b));
        } else {
            // Stricter than a hash has to be, since unequal messages may collide. A new unequal
            // row could fail here by such a collision while Equals is right.
            EXPECT_NE(Hash(*pair.a), Hash(*pair.b));
        }
    }
}

TEST(MessageEqualityTests, AMapBuiltInAnotherOrderEqualsAndHashesAlike) {
    ApplyBoosterResponse first;
    ApplyBoosterResponse second;
    for (const char* key : {"c1", "c2", "c3"}) {
        (*first.mutable_booster_effect())[key].add_extra_daubs(true);
    }
    for (const char* key : {"c3", "c1", "c2"}) {
        (*second.mutable_booster_effect())[key].add_extra_daubs(true);
    }
    // Both maps hold the same three keys with the same one-element list, so the insertion order is
    // the sole difference at this point.
    EXPECT_TRUE(Equals(first, second));
    EXPECT_EQ(Hash(first), Hash(second));
    (*second.mutable_booster_effect())["c2"].add_extra_daubs(false);
    // The entry "c2" already existed, so the line above lengthened its list to true, false,
    // against a single true in the first message.
    EXPECT_FALSE(Equals(first, second));
}

}  // namespace
}  // namespace Tovak::Api
