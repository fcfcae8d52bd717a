/*
 * Checks economy messages against wire bytes written as hex, where a key is the field number times
 * 8 plus the wire type. The first tests parse empty or single fields and look at presence, then at
 * how members of a oneof replace one another. The last ones cover a field outside the oneof's
 * cases and input that must be refused. The table-driven tests fill a vector first and leave the
 * checks to a shared helper, which runs once at the end.
 */
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "protocol/WireEncoding.h"
#include "protocol/api.pb.h"
#include "protocol/tests/EncodingCases.h"

namespace Tovak::Api {
namespace {

using google::protobuf::Message;
using Testing::FromHex;
using Testing::ToHex;

TEST(EconomyWireEncodingTests, AbsentAndEmptySubMessagesStayApartAfterARoundTrip) {
    std::vector<Testing::EmptyPresent> cases;
    // 2A is 42, that is field 5 with wire type 2, and 00 is its length. Two bytes are therefore
    // enough to make the sub-message present. The entries are pushed one at a time because each
    // owns its message through a unique_ptr, which an initializer list could not copy.
    cases.push_back({"premium boost of a daily bonus", std::make_unique<DailyBonusResponse>(), "2A 00",
                     [](const Message& m) {
                         return static_cast<const DailyBonusResponse&>(m).has_premium_boost_data();
                     }});
    cases.push_back({"unlockable of a premium boost", std::make_unique<PremiumDailyBonusBoostData>(), "22 00",
                     [](const Message& m) {
                         return static_cast<const PremiumDailyBonusBoostData&>(m).has_unlockable();
                     }});
    cases.push_back({"bundle of a store item", std::make_unique<StoreItem>(), "3A 00",
                     [](const Message& m) { return static_cast<const StoreItem&>(m).has_bundle(); }});
    cases.push_back({"unlockable of a store bundle", std::make_unique<StoreBundle>(), "22 00",
                     [](const Message& m) { return static_cast<const StoreBundle&>(m).has_unlockable(); }});
    // The key takes two bytes here: F2 06 is 0x72 + 6 * 128 = 882, which is field 110 with wire
    // type 2.
    cases.push_back(
        {"payload case of a bonus reward", std::make_unique<BonusReward>(), "F2 06 00", [](const Message& m) {
             return static_cast<const BonusReward&>(m).reward_data_case() == BonusReward::kLevelUpRewardData;
         }});
    Testing::ExpectPresentWhenEmpty(cases);
}

TEST(EconomyWireEncodingTests, TheBundleFlagAndTheBundleArePresentApart) {
    StoreItem flagOnly;
    // 60 is 96, field 12 as a varint, while 3A below is 58, field 7 with a length. The two differ
    // in number and type, so neither may switch on the other.
    ASSERT_TRUE(Parse(FromHex("60 01"), flagOnly));
    EXPECT_TRUE(flagOnly.has_bundle_flag());
    EXPECT_FALSE(flagOnly.has_bundle());

    StoreItem bundleOnly;
    ASSERT_TRUE(Parse(FromHex("3A 00"), bundleOnly));
    EXPECT_FALSE(bundleOnly.has_bundle_flag());
    EXPECT_TRUE(bundleOnly.has_bundle());
}

TEST(EconomyWireEncodingTests, SettingOneChoiceMemberClearsTheOther) {
    SubscriptionReceiptValidationRequest request;
    EXPECT_EQ(request.receipt_case(), SubscriptionReceiptValidationRequest::RECEIPT_NOT_SET);
    request.mutable_ios_receipt()->set_transaction_id("i");
    // Both receipts share one oneof, so asking for the mutable Google receipt already drops the
    // iOS one, before its id is set.
    request.mutable_google_receipt()->set_transaction_id("g");
    EXPECT_EQ(request.receipt_case(), SubscriptionReceiptValidationRequest::kGoogleReceipt);
    EXPECT_FALSE(request.has_ios_receipt());
    // AA 06 is 810, field 101 with wire type 2. The three bytes after the length are field 1,
    // length 1 and the letter g, so nothing of the iOS receipt is left.
    EXPECT_EQ(ToHex(Encode(request)), "AA 06 03 0A 01 67");
    request.clear_receipt();
    EXPECT_TRUE(Encode(request).empty());

    BonusReward reward;
    reward.mutable_deeplink_reward_data()->set_title("t");
    reward.mutable_web_store_reward_data()->set_title("w");
    EXPECT_EQ(reward.reward_data_case(), BonusReward::kWebStoreRewardData);
    EXPECT_FALSE(reward.has_deeplink_reward_data());
    // Release empties the oneof and hands the heap object to the caller, so without the delete the
    // test would leak it.
    delete reward.release_web_store_reward_data();
    EXPECT_EQ(reward.reward_data_case(), BonusReward::REWARD_DATA_NOT_SET);
}

TEST(EconomyWireEncodingTests, AFieldPastThePayloadCasesLeavesTheChoiceUnset) {
    // A2 08 is 1058, field 132 with wire type 2, and the length is zero. The parse succeeds and
    // the bytes come back on encoding, although no payload case is set.
    const char* hex = "A2 08 00";
    BonusReward reward;
    ASSERT_TRUE(Parse(FromHex(hex), reward));
    EXPECT_EQ(reward.reward_data_case(), BonusReward::REWARD_DATA_NOT_SET);
    EXPECT_EQ(ToHex(Encode(reward)), hex);
}

TEST(EconomyWireEncodingTests, TruncatedOrCorruptPayloadsFailAndLeaveTheMessageCleared) {
    std::vector<Testing::Refused> cases;
    auto add = Testing::AddTo(cases);
    add("a payload case cut short", std::make_unique<BonusReward>(), "F2 06 05 08");
    // 08 13 is a complete field 1 holding 19, so the failure comes after a good field, and that
    // value must be gone from the message too.
    add("a payload case key without its length", std::make_unique<BonusReward>(), "08 13 F2 06");
    add("a subscription receipt key alone", std::make_unique<SubscriptionReceiptValidationRequest>(),
        "AA 06");
    // 80, BC and C1 all have the high bit set, so the varint still expects another byte when the
    // input ends.
    add("a 64-bit coin amount cut short", std::make_unique<CollectRewardsResponse>(), "08 80 BC C1");
    add("a store price longer than the bytes left", std::make_unique<StoreItem>(), "22 05 08 C7");
    add("a packed bundle item list cut short", std::make_unique<StoreBundle>(), "0A 03 02 0B");
    add("a float price cut short", std::make_unique<WebStoreRewardBundleData>(), "1D 00 00");
    // The length is right here and only the text is bad: C3 opens a two-byte sequence, but 28 is
    // not a continuation byte.
    add("a player message title that is not UTF-8", std::make_unique<PlayerMessageData>(), "12 02 C3 28");
    // The outer length of 4 fits exactly. The inner field claims 5 bytes with only 2 left, so the
    // error must travel up from the nested message.
    add("a catalogue item nested inside a bad length", std::make_unique<StoreResponse>(),
        "0A 04 0A 05 61 62");
    // 0F is field 1 with wire type 7, and protobuf defines only types 0 to 5.
    add("wire type 7 in a CRM answer", std::make_unique<CRMPopupsResponse>(), "0F 00");
    add("a chain offer step cut short", std::make_unique<PopupChainOffer>(), "1A 09 10 01 22 05 08");
    add("a deep-link code cut short", std::make_unique<DeepLinkRequest>(), "0A 04 61");
    Testing::ExpectRefused(cases);
}

}  // namespace
}  // namespace Tovak::Api
