/*
 * Feeds hand-written protobuf bytes, spelled as hex text, to Parse and checks what Encode writes
 * back, so the expected wire form does not depend on the encoder itself. The tests cover data that
 * must survive a round trip (unknown fields, unknown enumeration numbers, empty sub-messages),
 * input that must be refused, and the fixed order of map entries. Refusals and empty sub-messages
 * are gathered in lists and handed to shared helpers, while the other tests check their messages
 * in place.
 */
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "protocol/MessageEquality.h"
#include "protocol/WireEncoding.h"
#include "protocol/api.pb.h"
#include "protocol/tests/EncodingCases.h"

namespace Tovak::Api {
namespace {

using google::protobuf::Message;
using Testing::FromHex;
using Testing::ToHex;

TEST(WireEncodingTests, UnknownFieldsOfEveryWireTypeSurviveARoundTrip) {
    // Tag 0A is field 1 with wire type 2 (1 << 3 | 2), followed by length 1 and the letter a. The
    // known field stands first because the comparison below is byte for byte and unknown fields
    // are expected after the known ones.
    const std::string known = "0A 01 61";
    // A tag is a varint, low seven bits first: 98 06 is 0x18 + 6 * 128 = 792, so field 792 >> 3 =
    // 99 with wire type 792 & 7 = 0.
    const std::vector<std::pair<std::string, std::string>> unknowns = {
        {"varint", "98 06 05"},
        {"fixed 32 bits", "9D 03 EF BE AD DE"},
        {"fixed 64 bits", "A1 03 08 07 06 05 04 03 02 01"},
        {"length-delimited", "AA 03 02 7A 7A"},
        {"group", "93 03 08 07 94 03"},
        {"a known number with another wire type", "25 01 00 00 00"},
    };
    BingoCallRequest plain;
    ASSERT_TRUE(Parse(FromHex(known), plain));
    for (const auto& [kind, hex] : unknowns) {
        SCOPED_TRACE(kind);
        const std::string bytes = FromHex(known + " " + hex);
        BingoCallRequest message;
        ASSERT_TRUE(Parse(bytes, message));
        EXPECT_EQ(message.card_id(), "a");
        EXPECT_EQ(ToHex(Encode(message)), ToHex(bytes));

        BingoCallRequest copy = message;
        EXPECT_EQ(ToHex(Encode(copy)), ToHex(bytes));
        EXPECT_TRUE(Equals(copy, message));
        // The two messages differ only in the unknown field, so equality has to take unknown
        // fields into account.
        EXPECT_FALSE(Equals(message, plain));
    }
}

TEST(WireEncodingTests, UnknownEnumerationNumbersAreKeptInSingleFieldsAndLists) {
    // item_id 145 of a reward, and 145 and 146 in the packed item list of the log-in answer.
    RewardItem reward;
    // The value bytes 91 01 are the varint 0x11 + 1 * 128 = 145.
    ASSERT_TRUE(Parse(FromHex("08 05 10 91 01"), reward));
    EXPECT_EQ(static_cast<int>(reward.item_id()), 145);
    EXPECT_EQ(ToHex(Encode(reward)), "08 05 10 91 01");

    AuthorizationResponse answer;
    // Tag 8A 01 is 138, field 17 with wire type 2; the 4 bytes after the length hold two varints
    // of two bytes each.
    ASSERT_TRUE(Parse(FromHex("8A 01 04 91 01 92 01"), answer));
    ASSERT_EQ(answer.locked_items_size(), 2);
    EXPECT_EQ(answer.locked_items(0), 145);
    EXPECT_EQ(answer.locked_items(1), 146);
    EXPECT_EQ(ToHex(Encode(answer)), "8A 01 04 91 01 92 01");
}

TEST(WireEncodingTests, APresentButEmptySubMessageStaysPresent) {
    std::vector<Testing::EmptyPresent> cases;
    cases.push_back(
        {"batched bingo calls", std::make_unique<BatchedNotification>(), "0A 00", [](const Message& m) {
             return static_cast<const BatchedNotification&>(m).has_bingo_call_notification();
         }});
    cases.push_back(
        {"blocked log-in", std::make_unique<AuthorizationResponseV2>(), "12 00", [](const Message& m) {
             return static_cast<const AuthorizationResponseV2&>(m).response_case() ==
                    AuthorizationResponseV2::kAuthorizationBlockedResponse;
         }});
    // A2 06 is 0x22 + 6 * 128 = 802, field 100 with wire type 2, and the length 0 ends the
    // sub-message at once. Only the oneof case tells this from a message without the field.
    cases.push_back({"round state of a join", std::make_unique<JoinGameNotificationV2>(), "A2 06 00",
                     [](const Message& m) {
                         return static_cast<const JoinGameNotificationV2&>(m).room_setting_case() ==
                                JoinGameNotificationV2::kRoundState;
                     }});
    Testing::ExpectPresentWhenEmpty(cases);
}

TEST(WireEncodingTests, TruncatedOrCorruptBytesFailWithAnErrorAndLeaveTheMessageCleared) {
    std::vector<Testing::Refused> cases;
    auto add = Testing::AddTo(cases);
    // The length promises 5 bytes and only 2 follow.
    add("a length past the end", std::make_unique<BingoCallRequest>(), "0A 05 61 62");
    add("a tag without its value", std::make_unique<BingoCallRequest>(), "0A 01 61 28");
    // Ten bytes of seven bits already cover 64 bits, so an eleventh byte can never belong to a
    // valid varint.
    add("a varint of eleven bytes", std::make_unique<BingoCallRequest>(),
        "28 FF FF FF FF FF FF FF FF FF FF 01");
    add("wire type 6", std::make_unique<BingoCallRequest>(), "0E 00");
    add("wire type 7", std::make_unique<BingoCallRequest>(), "0F 00");
    add("field number 0", std::make_unique<BingoCallRequest>(), "00 01");
    add("a truncated fixed 64-bit value", std::make_unique<RoundRules>(), "19 00 00 00");
    add("a truncated fixed 32-bit value", std::make_unique<MultiplierConfigItem>(), "15 00 00");
    add("a group that never ends", std::make_unique<BingoCallRequest>(), "93 03 08 07");
    add("a group end without its start", std::make_unique<BingoCallRequest>(), "94 03");
    add("a packed list cut short", std::make_unique<BallCallNotification>(), "12 03 1E 0C");
    add("a sub-message cut short", std::make_unique<JoinGameNotificationV2>(), "A2 06 05 0A 03 0A");
    // The outer length 3 fits its bytes; the fault lies inside the entry, whose key claims 5 bytes
    // with 1 left.
    add("a map entry with a bad inner length", std::make_unique<ApplyBoosterResponse>(), "0A 03 0A 05 61");
    // C3 opens a two-byte sequence, but 28 is not a continuation byte.
    add("text that is not UTF-8", std::make_unique<BingoCallRequest>(), "0A 02 C3 28");
    // Each group start has its matching end, so the nesting depth is the only reason to refuse
    // these bytes; protobuf's default recursion limit is 100.
    std::string deep;
    for (int i = 0; i < 150; ++i) {
        deep += "93 03 ";
    }
    for (int i = 0; i < 150; ++i) {
        deep += "94 03 ";
    }
    add("unknown groups nested 150 deep", std::make_unique<BingoCallRequest>(), deep);
    Testing::ExpectRefused(cases);
}

TEST(WireEncodingTests, MapEntriesAreWrittenInKeyOrderWhateverTheInsertionOrder) {
    const std::vector<std::vector<std::string>> orders = {{"z", "a", "m"}, {"m", "z", "a"}, {"a", "m", "z"}};
    std::vector<std::string> encodings;
    for (const auto& order : orders) {
        RoundRules rules;
        for (const std::string& key : order) {
            (*rules.mutable_booster_selection_weights())[key] = 1;
        }
        encodings.push_back(ToHex(Encode(rules)));
    }
    for (const std::string& encoding : encodings) {
        // Each entry is field 4 with length 5, holding the key as field 1 and the value as field
        // 2; the keys 61, 6D and 7A are a, m and z. Protobuf promises no map order by default, so
        // the encoder has to sort.
        EXPECT_EQ(encoding, "22 05 0A 01 61 10 01 22 05 0A 01 6D 10 01 22 05 0A 01 7A 10 01");
    }
}

}  // namespace
}  // namespace Tovak::Api
