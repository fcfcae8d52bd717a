/*
 * Checks how the game messages travel on the wire: sub-messages that are present but empty, a
 * oneof of wheels, enumeration numbers without a name, and bytes that must be refused. Two tests
 * collect cases in a table and hand it to a shared checker from EncodingCases.h, the enumeration
 * test walks a table of its own, and the wheel test changes one message step by step. Expected
 * bytes are hexadecimal text, so a changed field number or type in the schema shows up as a
 * mismatch.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "protocol/WireEncoding.h"
#include "protocol/api.pb.h"
#include "protocol/tests/EncodingCases.h"

namespace Tovak::Api {
namespace {

using google::protobuf::Message;
using Testing::FromHex;
using Testing::ToHex;

// Each hex string is a field key followed by the length 0, so the field is there with no content.
// 1A is 3 * 8 + 2: field 3, length-delimited. Reading the sub-message could not tell this from
// absence, because the getter of an unset sub-message returns the default instance; hence each
// case brings a lambda that asks for presence.
TEST(GamesWireEncodingTests, AnAbsentSubMessageDiffersFromAnEmptyOne) {
    std::vector<Testing::EmptyPresent> cases;
    auto add = Testing::AddTo(cases);
    add("the free-spin state of a solo spin", std::make_unique<SlotGameSpinResponse>(), "1A 00",
        [](const Message& m) { return static_cast<const SlotGameSpinResponse&>(m).has_free_spins_state(); });
    add("an empty bonus card of a slot-room spin", std::make_unique<SlotRoomGameSpinResponse>(), "52 00",
        [](const Message& m) { return static_cast<const SlotRoomGameSpinResponse&>(m).has_card_details(); });
    add("a collection item on cell 0", std::make_unique<SlotRoomGameSpinResponse>(), "62 00",
        [](const Message& m) {
            return static_cast<const SlotRoomGameSpinResponse&>(m).has_collection_item();
        });
    add("the collections block of a collections answer", std::make_unique<CollectionResponse>(), "0A 00",
        [](const Message& m) { return static_cast<const CollectionResponse&>(m).has_collections_config(); });
    add("a bonus round without run details", std::make_unique<SlotRoomBonusRoundNotification>(), "0A 00",
        [](const Message& m) {
            return static_cast<const SlotRoomBonusRoundNotification&>(m).has_bonus_round();
        });
    // Members of a oneof show their presence in the case selector. A2 06 is 34 + 6 * 128 = 802,
    // which is 100 * 8 + 2: field 100, length-delimited.
    add("an empty trivia question", std::make_unique<LiveShowGameNotification>(), "A2 06 00",
        [](const Message& m) {
            return static_cast<const LiveShowGameNotification&>(m).game_data_case() ==
                   LiveShowGameNotification::kTriviaGameData;
        });
    add("an empty cash wheel", std::make_unique<WheelGameData>(), "AA 06 00", [](const Message& m) {
        return static_cast<const WheelGameData&>(m).wheel_data_case() == WheelGameData::kCashWheel;
    });
    Testing::ExpectPresentWhenEmpty(cases);
}

TEST(GamesWireEncodingTests, AWheelGameHoldsAtMostOneWheel) {
    WheelGameData wheel;
    EXPECT_EQ(wheel.wheel_data_case(), WheelGameData::WHEEL_DATA_NOT_SET);
    EXPECT_FALSE(wheel.has_rewards_wheel() || wheel.has_cash_wheel() || wheel.has_players_wheel());

    wheel.mutable_rewards_wheel()->add_wheel_items()->set_amount(5);
    // Asking for the mutable cash wheel is enough to select it, and selecting one member of a
    // oneof drops the one held before, here the rewards wheel with its item of amount 5. The
    // rewards getter below then reads the default instance, which has no items.
    wheel.mutable_cash_wheel();
    EXPECT_EQ(wheel.wheel_data_case(), WheelGameData::kCashWheel);
    EXPECT_FALSE(wheel.has_rewards_wheel());
    EXPECT_EQ(wheel.rewards_wheel().wheel_items_size(), 0);
    EXPECT_EQ(ToHex(Encode(wheel)), "AA 06 00");

    wheel.clear_wheel_data();
    EXPECT_EQ(wheel.wheel_data_case(), WheelGameData::WHEEL_DATA_NOT_SET);
    EXPECT_TRUE(Encode(wheel).empty());
}

// The enumerations are open: a number without a name is stored as it came and written back, so a
// reader with an older schema does not lose it.
TEST(GamesWireEncodingTests, EnumerationNumbersTheSchemaDoesNotNameAreKept) {
    struct Case {
        std::string name;
        std::unique_ptr<Message> message;
        std::string field;
        std::string hex;
        int number;
    };
    std::vector<Case> cases;
    auto add = Testing::AddTo(cases);
    add("a solo game", std::make_unique<SlotGameSpinRequest>(), "slot_game_id", "08 05", 5);
    add("a kind of win", std::make_unique<SlotOutcome>(), "type", "18 07", 7);
    add("a slot-room win", std::make_unique<SlotRoomOutcome>(), "type", "18 03", 3);
    add("a jackpot", std::make_unique<SlotRoomJackpotBalance>(), "type", "08 04", 4);
    add("a show game", std::make_unique<LiveShowGameNotification>(), "id", "08 07", 7);
    add("a wheel type", std::make_unique<WheelGameData>(), "wheel_type", "08 09", 9);
    add("a winner rule", std::make_unique<TriviaGameData>(), "winner_rule", "38 03", 3);
    add("a collection rarity", std::make_unique<SlotRoomCollectionItem>(), "collection_item_rarity", "18 05",
        5);
    // The varint 93 0A carries 19 + 10 * 128 = 1299.
    add("an egg item", std::make_unique<Egg>(), "rarity_type", "10 93 0A", 1299);
    add("a moments rarity", std::make_unique<MomentsCard>(), "rarity_type", "30 05", 5);
    // A negative enumeration number is sign-extended to 64 bits before it is written, so -1 takes
    // ten varint bytes.
    add("a negative rarity", std::make_unique<CollectionRewardData>(), "rarity",
        "10 FF FF FF FF FF FF FF FF FF 01", -1);
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Parse(FromHex(c.hex), *c.message));
        const google::protobuf::FieldDescriptor* field = c.message->GetDescriptor()->FindFieldByName(c.field);
        ASSERT_NE(field, nullptr);
        // Guards the case itself: once the schema names this number, the case no longer covers an
        // unnamed one and needs another number.
        EXPECT_EQ(field->enum_type()->FindValueByNumber(c.number), nullptr);
        EXPECT_EQ(c.message->GetReflection()->GetEnumValue(*c.message, field), c.number);
        EXPECT_EQ(ToHex(Encode(*c.message)), c.hex);
    }
}

TEST(GamesWireEncodingTests, TruncatedOrCorruptBytesFailAndLeaveTheMessageCleared) {
    std::vector<Testing::Refused> cases;
    auto add = Testing::AddTo(cases);
    // The length promises three bytes and two follow.
    add("packed reel stops cut short", std::make_unique<SlotGameSpinResponse>(), "0A 03 03 00");
    add("an outcome cut short", std::make_unique<SlotGameSpinResponse>(), "12 06 08 05 12 02 10");
    // Ten groups of seven bits already cover 64 bits, so a varint whose tenth byte still has its
    // continuation bit set is malformed.
    add("a balance varint of eleven bytes", std::make_unique<SlotRoomGameSpinResponse>(),
        "40 FF FF FF FF FF FF FF FF FF FF 01");
    add("a collection item longer than the spin", std::make_unique<SlotRoomGameSpinResponse>(),
        "62 08 0A 01 63");
    add("a float of three bytes", std::make_unique<CollectionItemRewardData>(), "1D 00 00 C0");
    add("a packed float list cut short", std::make_unique<SlotRoomBonusRoundCardDetails>(),
        "0A 08 00 00 C0 3F");
    add("a wheel cut short inside its game", std::make_unique<LiveShowGameNotification>(), "AA 06 05 08 02");
    add("a trivia answer that is not UTF-8", std::make_unique<TriviaGameData>(), "22 01 FF");
    // The entry's own length of 3 is right; the key inside it claims five bytes where one is left.
    add("a map entry with a bad inner length", std::make_unique<EggFeatureConfig>(), "1A 03 0A 05 61");
    add("a collection cut short inside a page", std::make_unique<CollectionResponse>(), "0A 04 12 05 0A 03");
    // C3 opens a two-byte UTF-8 sequence, and 28 is not a continuation byte.
    add("an album id that is not UTF-8", std::make_unique<MomentsAlbumResponse>(), "0A 02 C3 28");
    add("a history entry cut short", std::make_unique<MomentsCardsHistoryResponse>(), "0A 05 0A 01 63 12");
    // 0F is field 1 with wire type 7, which the format does not define. The row's length of 2 is
    // right, so the wire type alone is at fault.
    add("a leaderboard row with wire type 7", std::make_unique<SlotRoomBonusRoundLeaderboardNotification>(),
        "12 02 0F 00");
    Testing::ExpectRefused(cases);
}

}  // namespace
}  // namespace Tovak::Api
