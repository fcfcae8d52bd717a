/*
 * Holds two tables of messages paired with their bytes and passes them to the shared checkers.
 * Canonical entries have one byte string for both directions; the others have an accepted input,
 * the message it stands for, and the different bytes written afterwards. Each message is made by a
 * Build lambda that calls the generated setters, so the expected fields do not depend on the
 * parser under test.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "protocol/api.pb.h"
#include "protocol/tests/EncodingCases.h"

// Encodings written out byte by byte from the schema's field numbers and wire types, checked
// against messages built with the generated setters.

namespace Tovak::Api {
namespace {

using Testing::Build;
using Testing::Golden;
using Testing::NonCanonical;
using Testing::Unknown;

// Appends to the list without clearing it; a nonzero number becomes a true cell, so card patterns
// can be written as rows of 0 and 1.
void AddCells(google::protobuf::RepeatedField<bool>& list, std::initializer_list<int> cells) {
    for (int cell : cells) {
        list.Add(cell != 0);
    }
}

// A field's key is its number times 8 plus the wire type, and known fields appear in the order of
// their numbers. In the first entry 0A is field 1 with a length, 12 is field 2 holding three
// packed cells, and 20 and 28 are the varint fields 4 and 5. When a field is added to an entry,
// the lengths of its enclosing messages have to grow with it.
std::vector<Golden> CanonicalGoldens() {
    return {
        {"the model bingo call of 14 bytes", "0A 03 61 62 63 12 03 01 00 01 20 01 28 07",
         Build<BingoCallRequest>([](BingoCallRequest& m) {
             m.set_card_id("abc");
             AddCells(*m.mutable_daubs(), {1, 0, 1});
             m.set_is_valid(true);
             m.set_player_level(7);
         })},
        {"a daub list of 25 cells is its key, the length 0x19 and one byte per cell",
         "1A 19 01 01 01 01 01 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00",
         Build<ExecuteBoosterRequest>([](ExecuteBoosterRequest& m) {
             // True cells stand at the indexes 0 to 4 and 12. False cells inside a packed list are
             // written too, since dropping them would shift the later ones.
             AddCells(*m.mutable_daubs(),
                      {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
         })},
        {"the push token travels under number 12, tag byte 98", "62 02 74 31",
         Build<RegisterPushNotificationsRequest>(
             [](RegisterPushNotificationsRequest& m) { m.set_push_notifications_token("t1"); })},
        {"a daub frame holds its daubs in order",
         "0A 09 0A 01 63 10 0C 20 05 28 21 0A 07 0A 01 63 10 03 18 01 10 01",
         Build<DaubWebsocketNotification>([](DaubWebsocketNotification& m) {
             // The first daub takes 9 bytes: three for the card id and two for each of the three
             // numbers. The second takes 7, as fields left at their default are not written.
             DaubCellRequest* first = m.add_daubs();
             first->set_card_id("c");
             first->set_cell_index(12);
             first->set_balls_called(5);
             first->set_cell_number(33);
             DaubCellRequest* booster = m.add_daubs();
             booster->set_card_id("c");
             booster->set_cell_index(3);
             booster->set_booster_daub(true);
             m.set_add_xp(true);
         })},
        {"a blocked log-in for a ban carries no reason field", "12 03 22 01 78",
         Build<AuthorizationResponseV2>([](AuthorizationResponseV2& m) {
             AuthorizationBlockedResponse* blocked = m.mutable_authorization_blocked_response();
             // This value is the field's default, so setting it leaves no trace on the wire: the
             // blocked response is the three bytes 22 01 78 of its expiry, and a reader gets the
             // reason back by finding none.
             blocked->set_reason(ban);
             blocked->set_expires_at("x");
         })},
        {"the log-in answer's token, Unix expiry, profile and packed item list",
         "1A 02 74 6B 38 80 E2 CF AA 06 82 01 03 0A 01 70 8A 01 04 DC 0B BE 01",
         Build<AuthorizationResponse>([](AuthorizationResponse& m) {
             m.set_token("tk");
             // 38 is field 7 as a varint, and 80 E2 CF AA 06 holds the seconds in groups of seven
             // bits, lowest group first.
             m.set_token_valid_to(1700000000);
             m.mutable_player_profile()->set_id("p");
             // Both items share one key, 8A 01 for field 17, and a length of 4: DC 0B is 92 + 11 *
             // 128 = 1500 and BE 01 is 62 + 128 = 190.
             m.add_locked_items(Frame);
             m.add_locked_items(PrideRanbowGift);
         })},
        {"a join reply with a float, a uint32 above 2^31 and the round state at number 100",
         "10 01 45 00 00 C0 3F 50 80 D0 AC F3 0E A2 06 08 0A 04 0A 02 72 31 28 03",
         Build<JoinGameNotificationV2>([](JoinGameNotificationV2& m) {
             m.set_live_show(true);
             m.set_chat_delay(1.5F);
             // Above the largest int32, yet five varint bytes are enough, because an unsigned
             // value is not sign-extended.
             m.set_agora_uid(4000000000U);
             RoundState* state = m.mutable_round_state();
             state->mutable_round()->set_round_id("r1");
             state->set_bingo_left(3);
         })},
        {"an inventory with an unsigned balance at its maximum and a booster expiry",
         "0A 04 08 78 10 07 12 0E 10 90 4E 18 FF FF FF FF FF FF FF FF FF 01 1A 1E 08 0B 10 02 1A 18 32 30 32 "
         "34 2D 30 31 2D 33 31 54 31 38 3A 30 35 3A 30 30 2E 30 30 30 5A",
         Build<PlayerInventory>([](PlayerInventory& m) {
             m.mutable_stats()->set_xp(120);
             m.mutable_stats()->set_level(7);
             m.mutable_wallet()->set_co(10000);
             // The largest uint64 fills ten varint bytes: nine of FF and a last 01 for bit 63.
             // With its key and the three bytes of the other balance, the wallet has the length
             // 0E, which is 14.
             m.mutable_wallet()->set_sb(18446744073709551615ULL);
             PlayerBooster* booster = m.add_boosters();
             booster->set_item_id(AutoDaubBooster24);
             booster->set_remaining_uses(2);
             booster->set_expiration("2024-01-31T18:05:00.000Z");
         })},
        {"owned frames 0 and 63 make a negative int64 of ten varint bytes",
         "08 81 80 80 80 80 80 80 80 80 01", Build<PlayerUnlockables>([](PlayerUnlockables& m) {
             // Bit n stands for frame n. Bit 0 gives the 81 at the front, eight bytes of 80 carry
             // empty groups, and the last 01 is bit 63. The constant is unsigned because it does
             // not fit a positive int64.
             m.set_frames(static_cast<std::int64_t>(0x8000000000000001ULL));
         })},
        {"round rules with a double, a weight map, a package, a cell mask and a two-byte tag",
         "19 00 00 00 00 00 00 04 40 22 0F 0A 0B 43 6F 69 6E 42 6F 6F 73 74 65 72 10 03 3A 08 08 02 10 0A 1A "
         "02 70 32 72 09 01 00 01 00 01 00 01 00 01 B0 01 01",
         Build<RoundRules>([](RoundRules& m) {
             // A double is eight bytes with the lowest first, so 2.5 ends in 04 40.
             m.set_booster_cool_down(2.5);
             (*m.mutable_booster_selection_weights())["CoinBooster"] = 3;
             CardPackage* package = m.add_card_packages();
             package->set_cards_count(2);
             package->set_credits_cost(10);
             package->set_id("p2");
             // 72 is field 14, and the nine cells follow the length 09.
             AddCells(*m.mutable_custom_bingo_pattern(), {1, 0, 1, 0, 1, 0, 1, 0, 1});
             // Field 22 as a varint has the key 22 * 8 = 176, which is past 127 and so needs the
             // two bytes B0 01.
             m.set_blackout_mode_enabled(true);
         })},
        {"a gift whose item number the enumeration does not name", "08 91 01 12 03 41 6E 6E 28 DC 0B 38 03",
         Build<GiftNotification>([](GiftNotification& m) {
             // The cast puts an unnamed number into the field; 91 01 is 17 + 128 = 145.
             m.set_gift_id(static_cast<ItemId>(145));
             m.set_name("Ann");
             m.set_frame(Frame);
             m.set_unlockable_frame(3);
         })},
        {"a games list with its nested configuration message",
         "0A 08 0A 01 67 68 01 80 01 02 12 03 0A 01 63 22 01 78",
         Build<GetListOfGamesResponse>([](GetListOfGamesResponse& m) {
             Game* game = m.add_games();
             game->set_game_id("g");
             game->set_game_state(active);
             // Field 16 is the first number whose key takes two bytes: 80 01 is 128.
             game->set_game_type(game_type_slot);
             m.mutable_configs()->set_config("c");
             m.set_agora_app_id("x");
         })},
        {"a level table keyed by text", "0A 12 0A 01 31 12 0D 08 01 10 64 1A 07 10 F4 03 22 02 10 02",
         Build<DBLevels>([](DBLevels& m) {
             // The map key is the text "1", written as 0A 01 31, apart from the level number 1
             // inside the value. An entry is a message of its own: 3 bytes of key, 2 of header and
             // 13 of value make the 12 hex, or 18, at the front.
             LevelItem& level = (*m.mutable_levels())["1"];
             level.set_level(1);
             level.set_xp(100);
             level.mutable_reward()->set_coins(500);
             level.mutable_reward()->mutable_boosters()->set_coinbooster(2);
         })},
        {"a live-show change of host", "08 03 12 05 68 31 26 68 32",
         Build<LiveShowNotification>([](LiveShowNotification& m) {
             m.set_status(host_changed);
             // The ampersand travels as the plain byte 26, without any escaping.
             m.set_host_id("h1&h2");
         })},
        {"a multiplier with a float, an enumeration and a packed list",
         "08 03 15 00 00 C0 3F 1A 02 78 33 30 03 42 02 02 04",
         Build<MultiplierConfigItem>([](MultiplierConfigItem& m) {
             m.set_multiplier(3);
             m.set_xp_multiplier(1.5F);
             m.set_name("x3");
             m.set_win_type(multiplier_win_type_epic);
             // Repeated enumerations and numbers are packed alike: one key 42, the length 2, then
             // both prices.
             m.add_lucky_rocket_prices(2);
             m.add_lucky_rocket_prices(4);
         })},
        {"a chat line sent by the player writes fields 1 and 3 only", "0A 02 68 69 1A 01 67",
         Build<ChatMessageRequest>([](ChatMessageRequest& m) {
             m.set_message("hi");
             m.set_game_id("g");
         })},
        {"a ball call with the last balls packed", "08 29 12 03 1E 0C 07 1A 01 72 20 09",
         Build<BallCallNotification>([](BallCallNotification& m) {
             m.set_ball_call(41);
             m.add_last_5_balls(30);
             m.add_last_5_balls(12);
             m.add_last_5_balls(7);
             m.set_round_id("r");
             m.set_bingo_left(9);
         })},
        {"a booster effect map written in key order",
         "0A 09 0A 01 61 12 04 0A 02 00 01 0A 08 0A 01 62 12 03 18 96 0A 12 02 08 06",
         Build<ApplyBoosterResponse>([](ApplyBoosterResponse& m) {
             // Inserted out of key order on purpose.
             (*m.mutable_booster_effect())["b"].set_egg_reward(EggsGold);
             // Entry "a" must come first in the bytes although "b" was inserted before it. Map
             // iteration order is not fixed in the library, so the comparison holds only if the
             // encoder sorts the keys. In "b", 96 0A is 22 + 10 * 128 = 1302.
             AddCells(*(*m.mutable_booster_effect())["a"].mutable_extra_daubs(), {0, 1});
             m.mutable_next_booster()->set_item_id(CoinBooster);
         })},
        {"a collection prize on a cell", "08 0C 10 C0 0C 38 02 42 06 66 6F 72 65 73 74",
         Build<CellPrize>([](CellPrize& m) {
             m.set_cell_index(12);
             // C0 0C is 64 + 12 * 128 = 1600.
             m.set_item_id(EventItem);
             m.set_collection_item_rarity(rarity_gold);
             m.set_collection_id("forest");
         })},
    };
}

TEST(GoldenEncodingTests, HandBuiltEncodingsDecodeToTheirFieldsAndEncodeBackByteForByte) {
    Testing::ExpectCanonical(CanonicalGoldens());
}

// The last string of an entry is what encoding gives after the input has been read. Where two room
// settings arrive, fields 100 and 101 share a oneof, so reading the second discards the first and
// just AA 06 02 18 01 is written back.
std::vector<NonCanonical> NonCanonicalGoldens() {
    return {
        {"unpacked daubs read as the same list and are written packed",
         "0A 03 61 62 63 10 01 10 00 10 01 20 01 28 07", Build<BingoCallRequest>([](BingoCallRequest& m) {
             m.set_card_id("abc");
             // On the wire each cell has its own key 10, field 2 as a varint; a reader has to
             // accept both forms of a repeated scalar.
             AddCells(*m.mutable_daubs(), {1, 0, 1});
             m.set_is_valid(true);
             m.set_player_level(7);
         }),
         "0A 03 61 62 63 12 03 01 00 01 20 01 28 07"},
        {"an unpacked item list reads as the packed one", "88 01 DC 0B 88 01 BE 01",
         Build<AuthorizationResponse>([](AuthorizationResponse& m) {
             // 88 01 is field 17 with the varint wire type, where the packed form has 8A 01 with
             // the length-delimited one.
             m.add_locked_items(Frame);
             m.add_locked_items(PrideRanbowGift);
         }),
         "8A 01 04 DC 0B BE 01"},
        {"of two room settings on the wire the last one wins", "A2 06 02 28 03 AA 06 02 18 01",
         Build<JoinGameNotificationV2>(
             [](JoinGameNotificationV2& m) { m.mutable_slot_room_state()->set_is_room_closing(true); }),
         "AA 06 02 18 01"},
        {"the earlier join form keeps fields 1, 9 and 10 unknown and has no room setting",
         "0A 00 10 01 48 01 52 02 74 6B", Build<JoinGameNotificationV2>([](JoinGameNotificationV2& m) {
             m.set_live_show(true);
             google::protobuf::UnknownFieldSet& unknown = Unknown(m);
             unknown.AddLengthDelimited(1, "");
             unknown.AddVarint(9, 1);
             // Number 10 is known here as the varint agora_uid, whose key is 50. The key 52 has
             // the same number with another wire type, so the parser keeps it as unknown instead
             // of failing or filling the number.
             unknown.AddLengthDelimited(10, "tk");
         }),
         "10 01 0A 00 48 01 52 02 74 6B"},
        {"a push token under number 1 is only an unknown field", "0A 02 74 31",
         Build<RegisterPushNotificationsRequest>(
             [](RegisterPushNotificationsRequest& m) { Unknown(m).AddLengthDelimited(1, "t1"); }),
         "0A 02 74 31"},
        {"an unknown field read first is written after the known fields", "98 06 05 0A 03 61 62 63",
         Build<BingoCallRequest>([](BingoCallRequest& m) {
             m.set_card_id("abc");
             // 98 06 is 24 + 6 * 128 = 792, the key of field 99 as a varint. Known fields are
             // written first, so the input order is not restored.
             Unknown(m).AddVarint(99, 5);
         }),
         "0A 03 61 62 63 98 06 05"},
    };
}

TEST(GoldenEncodingTests, OtherAcceptedFormsDecodeToTheSameFieldsAndEncodeCanonically) {
    Testing::ExpectNonCanonical(NonCanonicalGoldens());
}

}  // namespace
}  // namespace Tovak::Api
