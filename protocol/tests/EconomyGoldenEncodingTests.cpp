/*
 * Pins the wire format of the economy's messages by comparing hand-written bytes with messages
 * built through setters. One table holds bytes in the form the encoder writes, and the other holds
 * different bytes that a decoder must also accept, together with the form they take when written
 * again. The shared helpers run each table, so a new case needs a row and no new test. A row that
 * fails after a schema change points to a changed field number, type or default.
 */
#include <gtest/gtest.h>

#include <vector>

#include "protocol/api.pb.h"
#include "protocol/tests/EncodingCases.h"

// Encodings of the economy's messages written out byte by byte from the schema's field numbers
// and wire types, checked against messages built with the generated setters.

namespace Tovak::Api {
namespace {

using Testing::AddReward;
using Testing::Build;
using Testing::Golden;
using Testing::NonCanonical;
using Testing::Unknown;

// Each row holds a description, the bytes in hex and the expected message. A key is the field
// number times 8 plus the wire type: 0 for a varint, 2 for a value with a length, 5 for four
// bytes. Varints store seven bits per byte, lowest first, and 80 is added to each byte but the
// last.
std::vector<Golden> CanonicalGoldens() {
    return {
        {"a mega reward has no field 1: tags 10 and 18 only", "10 05 18 02",
         Build<PremiumDailyBonusMegaRewardData>([](PremiumDailyBonusMegaRewardData& m) {
             // 2 * 8 = 0x10 and 3 * 8 = 0x18, so these two values sit in fields 2 and 3.
             m.set_progress(5);
             m.set_multiplier(2);
         })},
        {"a Google subscription receipt under the two-byte key AA 06", "AA 06 07 0A 01 74 12 02 7B 7D",
         Build<SubscriptionReceiptValidationRequest>([](SubscriptionReceiptValidationRequest& m) {
             // AA 06 reads as 42 + 6 * 128 = 810 = 101 * 8 + 2, which is field 101. The length 07
             // covers three bytes of transaction id and four of payload.
             m.mutable_google_receipt()->set_transaction_id("t");
             m.mutable_google_receipt()->set_payload("{}");
         })},
        {"an App Store subscription receipt under the key A2 06", "A2 06 06 0A 01 74 12 01 6F",
         Build<SubscriptionReceiptValidationRequest>([](SubscriptionReceiptValidationRequest& m) {
             // The key is 34 + 6 * 128 = 802, so this receipt is field 100, next to the other
             // store's 101.
             m.mutable_ios_receipt()->set_transaction_id("t");
             m.mutable_ios_receipt()->set_original_transaction_id("o");
         })},
        {"a CRM pop-up with a button and the two-byte keys of fields 16 to 23",
         "0A 01 70 10 02 32 0D 0A 02 47 6F 18 01 22 05 63 6F 69 6E 73 38 01 40 0A 58 04 80 01 01 8A 01 01 62 "
         "AA 01 02 08 03 B8 01 07",
         Build<CRMPopup>([](CRMPopup& m) {
             m.set_popup_id("p");
             // The button follows as field 6 with length 0D: four bytes of text, two of action and
             // seven of action data make 13.
             m.set_priority(2);
             m.mutable_button()->set_text("Go");
             m.mutable_button()->set_action(open_store);
             m.mutable_button()->set_action_data("coins");
             m.set_location(lobby);
             m.set_trigger(lobby_opened);
             m.set_type(crm_popup_type_dual_offer);
             // From field 16 on a key no longer fits in seven bits: 16 * 8 = 128 is written as 80
             // 01, and the 01 after it is the flag.
             m.set_show_banner_in_lobby(true);
             m.set_banner_art_url("b");
             // AA 01 is 170 = 21 * 8 + 2, field 21, and its two bytes 08 03 hold the round count.
             m.mutable_rate_host_config()->set_show_after_round(3);
             m.set_min_show_time(7);
         })},
        {"a wild-egg collection carries the choice as field 100",
         "A2 06 0D 0A 06 66 6F 72 65 73 74 12 03 66 6F 78",
         Build<CollectRewardsRequest>([](CollectRewardsRequest& m) {
             m.mutable_wild_egg_reward()->set_collection_id("forest");
             m.mutable_wild_egg_reward()->set_collection_item_id("fox");
         })},
        {"collected coins above 2^31 in a 64-bit field", "08 80 BC C1 96 0B 18 2D 28 01",
         Build<CollectRewardsResponse>([](CollectRewardsResponse& m) {
             // The amount is above the largest signed 32-bit integer, 2147483647, and takes five
             // varint bytes, so a field narrowed to 32 bits would fail here.
             m.set_coins(3000000000LL);
             m.set_xp(45);
             m.set_luckycoins(1);
         })},
        {"a round reward writes each of its lines as its own field 2",
         "0A 01 72 12 0C 08 01 10 01 18 1E 22 04 08 64 10 02 12 0D 08 02 10 01 22 05 08 F4 03 10 02 28 01 1A "
         "01 "
         "77 20 03 28 02 30 01 38 01",
         Build<RoundReward>([](RoundReward& m) {
             m.set_round_id("r");
             // Each element of a repeated message gets its own key 12 and its own length, 0C for
             // this line and 0D for the next. The two lines are not gathered under one length.
             RoundRewardItem* bingo = m.add_round_reward_items();
             bingo->set_type(parimutuel);
             bingo->set_place(1);
             bingo->set_ball_call(30);
             AddReward(*bingo->mutable_payout(), 100, Coins);
             RoundRewardItem* jackpotLine = m.add_round_reward_items();
             jackpotLine->set_type(jackpot);
             jackpotLine->set_place(1);
             // 500 is 116 + 3 * 128 and so takes the two bytes F4 03. That makes the payout one
             // byte longer than the first line's 100, which is the single byte 64.
             AddReward(*jackpotLine->mutable_payout(), 500, Coins);
             jackpotLine->set_animate_jackpot(true);
             m.set_reward_id("w");
             m.set_multiplier(3);
             m.set_league_points(2);
             m.set_game_type(game_type_speed_bingo);
             m.set_has_buddy(true);
         })},
        {"a bonus reward writes fields 1 to 6 and then its payload, here an empty one as 110 of length 0",
         "08 13 12 05 08 E8 07 10 02 1A 02 62 31 28 05 32 02 10 04 F2 06 00",
         Build<BonusReward>([](BonusReward& m) {
             m.set_type(level_up_reward);
             AddReward(*m.mutable_payout(), 1000, Coins);
             // Touching the payload makes it present without content: F2 06 is 882 = 110 * 8 + 2,
             // and 00 is its length. It is set before the id here but written last, because the
             // bytes follow field numbers and not the order of the setters.
             m.mutable_level_up_reward_data();
             m.set_reward_id("b1");
             m.set_reward_category(reward_category_deep_link);
             m.add_unlockables()->set_id(4);
         })},
        {"a web-shop reward with a bundle and its float price",
         "08 1F BA 07 12 1A 01 54 2A 0D 0A 01 73 12 03 55 53 44 1D 00 00 C0 3F",
         Build<BonusReward>([](BonusReward& m) {
             m.set_type(webstore);
             WebStoreRewardData* data = m.mutable_web_store_reward_data();
             data->set_title("T");
             WebStoreRewardBundleData* bundle = data->add_bundles();
             bundle->set_store_item_id("s");
             bundle->set_currency("USD");
             // 1D is 3 * 8 + 5, a four-byte value in field 3, with the low byte first: 00 00 C0
             // 3F. 1.5 has an exact binary form, so the comparison needs no tolerance.
             bundle->set_price(1.5F);
         })},
        {"a reward list with a round reward and a seven-day reward",
         "0A 03 1A 01 72 12 09 08 07 BA 06 04 08 03 18 0A",
         Build<RewardsListResponse>([](RewardsListResponse& m) {
             m.add_round_rewards()->set_reward_id("r");
             BonusReward* day = m.add_bonus_rewards();
             day->set_type(seven_days);
             // BA 06 is 826 = 103 * 8 + 2, the payload's field 103. Its length 04 covers day 3 in
             // field 1 and calendar day 10 in field 3.
             day->mutable_seven_days_reward_data()->set_day(3);
             day->mutable_seven_days_reward_data()->set_calendar_day(10);
         })},
        {"a store item: real-money price, bundle with a packed item list, limit kind and bundle flag",
         "0A 02 63 31 22 05 08 C7 01 10 04 3A 0B 0A 02 02 0B 1A 05 08 90 4E 10 02 50 02 58 02 60 01",
         Build<StoreItem>([](StoreItem& m) {
             m.set_item_id("c1");
             m.mutable_price()->set_amount(199);
             m.mutable_price()->set_item_id(RealMoney);
             // The two items share one key and one length, 0A 02, followed by 02 and 0B. Numeric
             // lists are packed this way, unlike repeated messages and texts.
             m.mutable_bundle()->add_items(Coins);
             m.mutable_bundle()->add_items(AutoDaubBooster24);
             AddReward(*m.mutable_bundle()->mutable_rewards(), 10000, Coins);
             m.set_purchase_count(2);
             m.set_purchase_limit_type(individual_timed);
             m.set_has_bundle_flag(true);
         })},
        {"a daily bonus with an empty premium boost, present as 2A 00", "08 01 1A 04 08 64 10 02 2A 00",
         Build<DailyBonusResponse>([](DailyBonusResponse& m) {
             m.set_can_collect(true);
             AddReward(*m.mutable_reward(), 100, Coins);
             // The boost has no field set but must still be written, since its presence alone
             // carries meaning. Dropping 2A 00 would turn it into an absent boost.
             m.mutable_premium_boost_data();
         })},
        {"a premium boost with an empty unlockable", "08 01 22 00 30 07",
         Build<PremiumDailyBonusBoostData>([](PremiumDailyBonusBoostData& m) {
             m.set_is_active(true);
             // Present and empty again, here as 22 00 between the flag and the maximum.
             m.mutable_unlockable();
             m.set_max_progress(7);
         })},
        {"a free step's claim of step 0 is its pop-up id alone", "0A 01 63",
         Build<ChainOfferClaimRequest>([](ChainOfferClaimRequest& m) { m.set_popup_id("c"); })},
        {"a chain offer with a free step paying gold eggs and a bought step",
         "0A 05 0A 01 63 58 07 10 01 1A 09 10 01 22 05 08 01 10 96 0A 1A 07 08 01 2A 03 0A 01 62 20 01 28 01",
         Build<PopupChainOffer>([](PopupChainOffer& m) {
             m.mutable_popup_info()->set_popup_id("c");
             m.mutable_popup_info()->set_type(crm_popup_endless_sale_3);
             m.set_current_item_index(1);
             // This step's index is left at 0, which writes no bytes, so its body starts with the
             // item type as 10 01. The bought step below sets index 1 and does write it, as 08 01.
             ChainOfferItem* gift = m.add_chain_offer_items();
             gift->set_item_type(free);
             // The item number of the gold eggs is 22 + 10 * 128 = 1302, hence the two bytes 96 0A
             // after the key 10.
             AddReward(*gift->mutable_payout(), 1, EggsGold);
             ChainOfferItem* sold = m.add_chain_offer_items();
             sold->set_item_index(1);
             sold->mutable_store_item()->set_bundle_item_id("b");
             m.set_is_looped(true);
             m.set_is_trigger_available(true);
         })},
        {"a Google Play purchase with the price 4.99 as 499",
         "0A 02 7B 7D 12 01 73 1A 01 74 20 F3 03 2A 03 45 55 52 32 05 6C 6F 62 62 79",
         Build<AndroidPurchaseRequest>([](AndroidPurchaseRequest& m) {
             m.set_receipt_json("{}");
             m.set_signature("s");
             m.set_transaction_id("t");
             // The price is a whole number: 115 + 3 * 128 = 499, written as F3 03 under the key 20
             // of field 4.
             m.set_purchase_price(499);
             m.set_currency_code("EUR");
             m.set_room_name("lobby");
         })},
        {"an App Store purchase orders the same fields by other numbers",
         "0A 01 72 10 F3 03 1A 03 45 55 52 22 01 74 2A 05 6C 6F 62 62 79",
         Build<IOSPurchaseRequest>([](IOSPurchaseRequest& m) {
             m.set_receipt_data("r");
             // The same F3 03 stands under the key 10 of field 2 here, so the bytes of one store's
             // request must not be decoded as the other's.
             m.set_purchase_price(499);
             m.set_currency_code("EUR");
             m.set_transaction_id("t");
             m.set_room_name("lobby");
         })},
        {"a purchase paid in coins", "08 02 12 01 70 18 FA 01",
         Build<VirtualCurrencyPurchaseRequest>([](VirtualCurrencyPurchaseRequest& m) {
             m.set_virtual_currency_type(Coins);
             m.set_purchase_item_id("p");
             // 250 is 122 + 128, so it needs the two bytes FA 01 although it is below 256: a
             // varint byte holds seven bits.
             m.set_price(250);
         })},
        {"a validated purchase names its item by text",
         "0A 15 0A 0F 41 75 74 6F 44 61 75 62 42 6F 6F 73 74 65 72 18 03 20 01",
         Build<PurchaseValidationResponse>([](PurchaseValidationResponse& m) {
             PurchaseValidationItem* item = m.add_processed_items();
             // The item is a text of 0F = 15 letters here, where other messages carry an item
             // number. The whole entry is 17 + 4 = 21 bytes long, hence 15 in hex.
             item->set_item_id("AutoDaubBooster");
             item->set_remaining_uses(3);
             item->set_uses_incremented_by(1);
         })},
        {"purchase counters", "0A 07 0A 01 6F 10 03 18 05",
         Build<StoreTimedLimitsResponse>([](StoreTimedLimitsResponse& m) {
             StoreTimedLimit* limit = m.add_limits();
             limit->set_item_id("o");
             limit->set_current_purchase_counter(3);
             limit->set_limit_value(5);
         })},
        {"server-triggered pop-up ids and a banner", "12 01 61 12 01 62 1A 02 10 01",
         Build<CRMPopupsResponse>([](CRMPopupsResponse& m) {
             // Texts cannot be packed, so the key 12 is repeated before each id.
             m.add_popup_ids("a");
             m.add_popup_ids("b");
             m.add_banners()->set_priority(1);
         })},
        {"a pop-up report of the second button", "0A 01 70 10 03",
         Build<CRMPopupRequest>([](CRMPopupRequest& m) {
             m.set_popup_id("p");
             m.set_action(dual_offer_button_click);
         })},
        {"a rewarded video's payout and the videos left", "0A 04 08 03 10 03 10 04",
         Build<ApplyRewardForVideoResponse>([](ApplyRewardForVideoResponse& m) {
             AddReward(*m.mutable_payout(), 3, BingoCredits);
             m.set_rewarded_video_left(4);
         })},
        {"a pushed emergency message that bypasses the inbox, field 13 as 68", "0A 07 0A 01 6D 38 07 68 01",
         Build<PlayerMessageNotification>([](PlayerMessageNotification& m) {
             m.mutable_message()->set_id("m");
             m.mutable_message()->set_type(player_message_emergency);
             // 13 * 8 = 104 = 0x68, which still fits in a one-byte key.
             m.mutable_message()->set_inbox_bypass(true);
         })},
        {"a deep link that opens a CRM pop-up", "08 03 12 02 70 31",
         Build<DeepLinkResponse>([](DeepLinkResponse& m) {
             m.set_action(open_CRM_popup);
             m.set_data("p1");
         })},
        {"a store item keeps its unused field 5", "0A 01 61 2A 01 78", Build<StoreItem>([](StoreItem& m) {
             m.set_item_id("a");
             // A field that the schema does not name is kept in the message's unknown fields and
             // written back with it. The key 2A is 5 * 8 + 2.
             Unknown(m).AddLengthDelimited(5, "x");
         })},
        {"a pop-up trigger of the unused number 11 stays that number", "40 0B",
         Build<CRMPopup>([](CRMPopup& m) { m.set_trigger(static_cast<CRMPopupTrigger>(11)); })},
        {"a bonus reward type that the enumeration lacks stays that number", "08 34",
         Build<BonusReward>([](BonusReward& m) { m.set_type(static_cast<BonusRewardType>(52)); })},
        {"a bonus reward keeps field 132 as an unknown field", "08 01 A2 08 00",
         Build<BonusReward>([](BonusReward& m) {
             m.set_type(facebook);
             // A2 08 is 34 + 8 * 128 = 1058 = 132 * 8 + 2, and the empty content still takes its
             // length byte 00.
             Unknown(m).AddLengthDelimited(132, "");
         })},
        {"a live-ops payload case sits in the choice", "08 08 C2 06 03 0A 01 74",
         Build<BonusReward>([](BonusReward& m) {
             m.set_type(bonus_reward_event);
             // C2 06 is 834 = 104 * 8 + 2, so this payload is field 104. Its three bytes hold the
             // title.
             m.mutable_event_reward_data()->set_title("t");
         })},
        {"a claim answer holding only fields that the schema lacks", "08 01 12 00",
         Build<ChainOfferClaimResponse>([](ChainOfferClaimResponse& m) {
             // Wire type and number must both match: 08 01 is a varint in field 1, and 12 00 is an
             // empty value with a length in field 2.
             Unknown(m).AddVarint(1, 1);
             Unknown(m).AddLengthDelimited(2, "");
         })},
    };
}

TEST(EconomyGoldenEncodingTests, HandBuiltEncodingsDecodeToTheirFieldsAndEncodeBackByteForByte) {
    Testing::ExpectCanonical(CanonicalGoldens());
}

// Each row adds a fourth part to the three of the table above: the bytes expected when the decoded
// message is written again, which differ from those read.
std::vector<NonCanonical> NonCanonicalGoldens() {
    // Two rows share this expected list. One spells it as two single values under key 08 and the
    // other as two packed runs under 0A, and both are written back as one run.
    auto bundleItems = Build<StoreBundle>([](StoreBundle& m) {
        m.add_items(Coins);
        m.add_items(AutoDaubBooster24);
    });
    return {
        {"an unpacked bundle item list reads as the packed one", "08 02 08 0B", bundleItems, "0A 02 02 0B"},
        {"two packed runs of bundle items append to one list", "0A 01 02 0A 01 0B", bundleItems,
         "0A 02 02 0B"},
        {"of both subscription receipts on the wire the last one wins", "A2 06 03 0A 01 69 AA 06 03 0A 01 67",
         Build<SubscriptionReceiptValidationRequest>([](SubscriptionReceiptValidationRequest& m) {
             // Both receipts belong to one choice, so reading field 101 discards field 100 and its
             // id "i" read before it.
             m.mutable_google_receipt()->set_transaction_id("g");
         }),
         "AA 06 03 0A 01 67"},
        {"of two different payload cases the one read last is set", "F2 06 02 08 05 E2 06 03 0A 01 74",
         Build<BonusReward>([](BonusReward& m) { m.mutable_generic_reward_data()->set_title("t"); }),
         "E2 06 03 0A 01 74"},
        {"the same payload case twice merges the two payloads", "F2 06 02 08 05 F2 06 02 10 07",
         Build<BonusReward>([](BonusReward& m) {
             // A repeated submessage adds to the one already read and does not replace it: level 5
             // from the first and xp 7 from the second end up in one payload of four bytes.
             m.mutable_level_up_reward_data()->set_level(5);
             m.mutable_level_up_reward_data()->set_xp(7);
         }),
         "F2 06 04 08 05 10 07"},
        {"a payload read before the plain fields is written after them", "F2 06 02 08 05 08 13",
         Build<BonusReward>([](BonusReward& m) {
             m.set_type(level_up_reward);
             // The payload came first in the input. Written again it follows the type, as 110 is
             // the higher field number.
             m.mutable_level_up_reward_data()->set_level(5);
         }),
         "08 13 F2 06 02 08 05"},
    };
}

TEST(EconomyGoldenEncodingTests, OtherAcceptedFormsDecodeToTheSameFieldsAndEncodeCanonically) {
    Testing::ExpectNonCanonical(NonCanonicalGoldens());
}

}  // namespace
}  // namespace Tovak::Api
