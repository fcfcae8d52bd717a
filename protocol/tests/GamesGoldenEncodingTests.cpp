/*
 * Pins the wire form of the game messages with two tables and two tests that pass them to shared
 * Testing helpers. A row of the first table pairs hex bytes with a message that a lambda fills
 * through setters; a row of the second adds the bytes expected after re-encoding, for input that
 * is legal but not what the serializer writes. The tables are built afresh by plain functions, so
 * rows share no state. The same protobuf rules run through all rows: zero scalars are left out,
 * numeric lists are packed, and known fields go out in field-number order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "protocol/api.pb.h"
#include "protocol/tests/EncodingCases.h"

// Encodings of the slot, slot-room, show-game, collection, egg and moments messages, written out
// byte by byte from the schema's field numbers and wire types and checked against messages built
// with the generated setters.

namespace Tovak::Api {
namespace {

using Testing::Build;
using Testing::FromHex;
using Testing::Golden;
using Testing::NonCanonical;
using Testing::Unknown;

// Appends one cell, for combinations and payline coordinates alike, since both are lists of the
// same type. Reel 0 is a zero scalar and vanishes from the bytes: cell (0, 1) becomes 12 02 10 01,
// while cell (1, 1) becomes 12 04 08 01 10 01.
void AddCell(google::protobuf::RepeatedPtrField<SlotOutcomeSymbol>& cells, int reel, int row) {
    SlotOutcomeSymbol* cell = cells.Add();
    cell->set_reel_index(reel);
    cell->set_reel_position(row);
}

// Each row must hold exactly what the serializer emits, so fields stand in ascending number and
// every length byte counts what is nested under it. Making an inner field longer therefore changes
// the length bytes of the messages around it too.
std::vector<Golden> CanonicalGoldens() {
    std::vector<Golden> goldens;
    auto add = Testing::AddTo(goldens);

    add("a solo spin of sunqueen at 50 per line", "08 02 10 32",
        Build<SlotGameSpinRequest>([](SlotGameSpinRequest& m) {
            m.set_slot_game_id(sunqueen);
            m.set_bet_per_line(50);
        }));
    // The first outcome's length 14 is 20 bytes: 2 for the multiplier, 4 and 6 for the cells, 8
    // for the payline. Its type adds none, because regular is 0. Winnings of 250 take a two-byte
    // varint, FA 01, which is 122 + 1 * 128.
    add("a solo spin with packed stops, a line win, a free-spins win and the new free-spin state",
        "0A 03 03 00 11 12 14 08 05 12 02 10 01 12 04 08 01 10 01 2A 06 08 04 12 02 10 01 12 04 18 01 20 0A "
        "1A 07 08 0A 18 FA 01 20 14 20 0C",
        Build<SlotGameSpinResponse>([](SlotGameSpinResponse& m) {
            m.add_reel_stops(3);
            // A zero inside a packed list is kept, unlike a zero scalar: the stops give 0A 03 03
            // 00 11, and without the 00 the later reel would move up one place.
            m.add_reel_stops(0);
            m.add_reel_stops(17);
            SlotOutcome* line = m.add_outcomes();
            line->set_multiplier(5);
            AddCell(*line->mutable_combination(), 0, 1);
            AddCell(*line->mutable_combination(), 1, 1);
            line->set_type(regular);
            line->mutable_payline()->set_index(4);
            AddCell(*line->mutable_payline()->mutable_coordinates(), 0, 1);
            SlotOutcome* spins = m.add_outcomes();
            spins->set_type(free_spins);
            spins->set_free_spins(10);
            m.mutable_free_spins_state()->set_free_spins_left(10);
            m.mutable_free_spins_state()->set_free_spins_winnings(250);
            m.mutable_free_spins_state()->set_free_spins_bet_per_line(20);
            m.set_xp(12);
        }));
    // A reader has to take a missing multiplier_win_slot as slot 0, because zero and unset look
    // the same on the wire.
    add("a mini-game stop on the first multiplier entry leaves field 1 out", "10 03",
        Build<MiniGameResponse>([](MiniGameResponse& m) { m.set_reward_winning_slot(3); }));
    add("a mini-game stop on both first entries is the empty body", "",
        Build<MiniGameResponse>([](MiniGameResponse&) {}));
    // The jackpot balance 1500000 is the varint E0 C6 5B: 96 + 70 * 128 + 91 * 16384. The
    // collected jackpot has bytes for its balance alone, as its type stays at mini_jackpot, which
    // is 0.
    add("a slot-room spin with wilds, jackpots, a balance above 2^63, an empty card and an item on cell 0",
        "2A 04 08 02 10 01 32 0A 08 02 10 E0 C6 5B 18 03 20 05 3A 03 10 C8 01 "
        "40 80 80 80 80 80 80 80 80 80 01 48 FA 01 52 00 58 01 62 08 0A 01 63 12 01 69 18 02",
        Build<SlotRoomGameSpinResponse>([](SlotRoomGameSpinResponse& m) {
            SlotRoomOutcomeSymbol* wild = m.add_random_wilds();
            wild->set_reel(2);
            wild->set_row(1);
            SlotRoomJackpotBalance* update = m.add_jackpot_updates();
            update->set_type(major_jackpot);
            update->set_current_balance(1500000);
            update->set_collected_counter(3);
            update->set_collected_target(5);
            m.add_collected_jackpots()->set_current_balance(200);
            // This is 2^63, one past the largest int64, and the field is a uint64. Its varint is
            // nine bytes of 80 and a final 01, because bit 63 is the first bit of the tenth group
            // of seven.
            m.set_currency_balance(9223372036854775808ULL);
            m.set_bonus_round_qualification_progress(250);
            // Calling the mutable accessor is enough to mark the sub-message present, so it goes
            // out as 52 00. Without this line the field would be absent rather than empty.
            m.mutable_card_details();
            m.set_has_uncollected_rewards(true);
            SlotRoomCollectionItem* item = m.mutable_collection_item();
            item->set_collection_id("c");
            item->set_collection_item_id("i");
            item->set_collection_item_rarity(rarity_gold);
            // Position 0 leaves no bytes, so the item ends after its rarity, 18 02. Cell 0 is thus
            // the same on the wire as an unset position, and "no cell" needs a value of its own,
            // the -1 of the next row.
            item->set_position(0);
        }));
    // An int32 is sign-extended to 64 bits before it becomes a varint, so -1 is 64 one bits: nine
    // FF bytes carry 63 of them and the closing 01 carries the last.
    add("a collection item on no cell: a negative position takes ten bytes",
        "18 01 20 FF FF FF FF FF FF FF FF FF 01",
        Build<SlotRoomCollectionItem>([](SlotRoomCollectionItem& m) {
            m.set_collection_item_rarity(rarity_silver);
            m.set_position(-1);
        }));
    add("a bonus-round pick", "0A 02 67 31 12 01 62 18 0C",
        Build<SlotRoomBonusRoundDaubRequest>([](SlotRoomBonusRoundDaubRequest& m) {
            m.set_game_id("g1");
            m.set_bonus_round_id("b");
            m.set_daubed_index(12);
        }));
    add("a pick's reply with a friend's extra picks", "08 28 12 0C 0A 04 0A 02 42 6F 12 02 01 02 18 1E",
        Build<SlotRoomBonusRoundDaubResponse>([](SlotRoomBonusRoundDaubResponse& m) {
            m.set_current_score(40);
            SlotRoomBonusRoundFriend* helper = m.add_friends_update();
            helper->mutable_base_player_info()->set_display_name("Bo");
            helper->add_additional_daub_indexes(1);
            helper->add_additional_daub_indexes(2);
            helper->set_score(30);
        }));
    // Packed floats take four little-endian bytes each with no tag between them, so 08 is a byte
    // length, not a count. 1.5 is 3FC00000 and 2.0 is 40000000, both exact in binary, so no
    // rounding enters the comparison.
    add("a bonus card's multipliers as packed floats", "0A 08 00 00 C0 3F 00 00 00 40 1A 01 07",
        Build<SlotRoomBonusRoundCardDetails>([](SlotRoomBonusRoundCardDetails& m) {
            m.add_all_card_numbers(1.5F);
            m.add_all_card_numbers(2.0F);
            m.add_daubed_indexes(7);
        }));
    // Lengths are worked out from the inside: the run details take 9 bytes (3 + 4 + 2), which
    // makes the state 19, hex 13 (5 + 3 + 2 + 9).
    add("a bonus-round update with lit letters and a schedule",
        "0A 13 0A 03 00 01 04 1A 01 72 22 09 0A 01 74 3A 02 03 05 40 01",
        Build<SlotRoomBonusRoundNotification>([](SlotRoomBonusRoundNotification& m) {
            SlotRoomBonusRoundState* state = m.mutable_bonus_round();
            state->add_current_positions(0);
            state->add_current_positions(1);
            state->add_current_positions(4);
            state->set_bonus_round_id("r");
            SlotRoomBonusRoundRunDetails* details = state->mutable_run_details();
            details->set_server_time("t");
            details->add_wheel_wedge_values(3);
            details->add_wheel_wedge_values(5);
            details->set_winning_wheel_wedge_index(1);
        }));
    add("a bonus-round leaderboard row with level and frame",
        "0A 01 62 12 13 0A 0C 0A 03 41 6E 6E 20 07 28 F3 07 30 02 10 B0 09 18 01",
        Build<SlotRoomBonusRoundLeaderboardNotification>([](SlotRoomBonusRoundLeaderboardNotification& m) {
            m.set_bonus_round_id("b");
            SlotRoomBonusRoundTopPlayer* row = m.add_top_players();
            ExtendedPlayerInfo* player = row->mutable_extended_player_info();
            player->set_display_name("Ann");
            player->set_level(7);
            // The enumeration value is above 127 and needs two bytes: F3 07 is 115 + 7 * 128 =
            // 1011. Renumbering PlayerFrameGold would break this row even if the name stayed.
            player->set_frame(PlayerFrameGold);
            player->set_unlockable_frame(2);
            row->set_score(1200);
            row->set_position(1);
        }));
    add("a closing room", "08 01", Build<SlotRoomUpdateNotification>([](SlotRoomUpdateNotification& m) {
            m.set_is_room_closing(true);
        }));
    add("an open room is the empty payload", "",
        Build<SlotRoomUpdateNotification>([](SlotRoomUpdateNotification&) {}));
    // Field numbers from 16 up need a tag of two bytes or more. Field 101 with wire type 2 is 101
    // * 8 + 2 = 810, written AA 06. It appears twice for different fields: wheel_game_data in the
    // notification, then cash_wheel inside the wheel data.
    add("a cash wheel game with its two-byte oneof tags",
        "08 02 12 01 72 2A 01 66 3A 01 67 AA 06 12 08 02 AA 06 0D 0A 0B 10 F4 03 20 01 2A 04 24 35 30 30",
        Build<LiveShowGameNotification>([](LiveShowGameNotification& m) {
            m.set_id(show_game_wheel);
            m.set_live_show_game_round_id("r");
            m.set_finish_time("f");
            m.set_live_show_game_id("g");
            WheelGameData* wheel = m.mutable_wheel_game_data();
            wheel->set_wheel_type(wheel_type_cash);
            WheelCashItem* wedge = wheel->mutable_cash_wheel()->add_wheel_items();
            wedge->set_amount(500);
            wedge->set_big_win(true);
            wedge->set_reward("$500");
        }));
    add("a players wheel stopping on its third wedge",
        "08 03 10 02 B2 06 12 0A 10 08 01 12 02 41 6C 20 09 28 E8 07 32 01 70 38 04",
        Build<WheelGameData>([](WheelGameData& m) {
            m.set_wheel_type(wheel_type_players);
            // The index is a plain number to the encoding, so 2 is written although this wheel
            // lists a single wedge.
            m.set_winning_index(2);
            WheelPlayerItem* wedge = m.mutable_players_wheel()->add_wheel_items();
            wedge->set_index(1);
            wedge->set_player_name("Al");
            wedge->set_level(9);
            wedge->set_frame(PlayerFrame);
            wedge->set_player_id("p");
            wedge->set_unlockable_frame(4);
        }));
    // Strings cannot be packed, so each answer carries its own tag 22, while the percents share
    // one block, 2A 03 14 1E 32. The trivia data is field 100, tag A2 06, and takes 22 bytes (hex
    // 16): 4 + 2 + 9 + 5 + 2.
    add("a trivia result with the answers, packed percents and the winner rule",
        "08 01 12 01 78 A2 06 16 0A 02 51 3F 10 02 22 01 61 22 01 62 22 01 63 2A 03 14 1E 32 38 02",
        Build<LiveShowGameResultNotification>([](LiveShowGameResultNotification& m) {
            m.set_id(trivia);
            m.set_result_time("x");
            TriviaGameData* data = m.mutable_trivia_game_data();
            data->set_question("Q?");
            data->set_correct_answer(2);
            for (const char* answer : {"a", "b", "c"}) {
                data->add_answers(answer);
            }
            for (int percent : {20, 30, 50}) {
                data->add_percents(percent);
            }
            data->set_winner_rule(all_players);
        }));
    add("a first correct answer is not written", "22 01 61 32 01 72",
        Build<TriviaGameData>([](TriviaGameData& m) {
            // Adds no bytes, so a reader cannot tell "the first answer is right" from "no answer
            // was given".
            m.set_correct_answer(0);
            m.add_answers("a");
            m.set_round_id("r");
        }));
    add("the first answer is sent as 1, so never as an empty body", "08 01",
        Build<LiveShowGameAnswerRequest>([](LiveShowGameAnswerRequest& m) { m.set_answer_index(1); }));
    add("the scheduled announcement has no fields", "",
        Build<LiveShowGameScheduledNotification>([](LiveShowGameScheduledNotification&) {}));
    add("the first collections page is the empty body", "",
        Build<CollectionRequest>([](CollectionRequest&) {}));
    add("one collection by id", "12 06 66 6F 72 65 73 74",
        Build<CollectionRequest>([](CollectionRequest& m) { m.set_collection_id("forest"); }));
    // The collection's length 25 is 37 bytes: 8 for its id, 17 for the item and 12 for the rarity
    // entry. With its own two-byte header and 2 bytes each for enabled and unlock_level, the
    // configuration comes to 43, hex 2B.
    add("a collections page with an item, its rarity entry and a completed rarity of the set",
        "0A 2B 08 01 12 25 0A 06 66 6F 72 65 73 74 1A 0F 0A 03 66 6F 78 32 06 08 01 10 02 18 01 38 01 32 0A "
        "08 "
        "02 12 04 08 64 10 02 18 01 18 05 12 02 6B 32 1A 06 66 6F 72 65 73 74 1A 04 70 65 74 73",
        Build<CollectionResponse>([](CollectionResponse& m) {
            CollectionConfig* config = m.mutable_collections_config();
            config->set_enabled(true);
            Collection* forest = config->add_collections();
            forest->set_collection_id("forest");
            CollectionItem* fox = forest->add_items();
            fox->set_collection_item_id("fox");
            ItemRarity* silver = fox->add_item_rarities();
            silver->set_rarity(rarity_silver);
            silver->set_seen_times(2);
            silver->set_collected_count(1);
            fox->set_set_completion_excluded(true);
            CollectionData* gold = forest->add_collection_data();
            gold->set_rarity(rarity_gold);
            RewardItem* reward = gold->add_reward();
            reward->set_amount(100);
            reward->set_item_id(Coins);
            gold->set_is_collected(true);
            config->set_unlock_level(5);
            m.set_last_evaluated_key("k2");
            m.add_all_collection_ids("forest");
            m.add_all_collection_ids("pets");
        }));
    // A single float has wire type 5 and no length: tag 1D is 3 * 8 + 5, followed by the four
    // bytes of 1.5. A bonus card's repeated floats use wire type 2 instead.
    add("a caught item with a float experience factor",
        "0A 03 66 6F 78 10 03 1D 00 00 C0 3F 20 02 28 01 38 01",
        Build<CollectionItemRewardData>([](CollectionItemRewardData& m) {
            m.set_collection_item_id("fox");
            m.set_multiplier(3);
            m.set_xp_multiplier(1.5F);
            m.set_rarity(rarity_gold);
            m.set_is_newbie(true);
            m.set_is_buddy_card(true);
        }));
    // A map travels as repeated entry messages with the key as field 1 and the value as field 2: 6
    // bytes for the key gold and 7 for its settings make 0D. A single key keeps the bytes fixed,
    // since the order of several entries is not guaranteed.
    add("the egg configuration with its rarity map",
        "08 01 10 0C 1A 0D 0A 04 67 6F 6C 64 12 05 08 F0 01 18 1E",
        Build<EggFeatureConfig>([](EggFeatureConfig& m) {
            m.set_enabled(true);
            m.set_unlock_level(12);
            EggRarityConfig& gold = (*m.mutable_egg_rarity_config())["gold"];
            gold.set_incubation_time(240);
            gold.set_instant_opening_cost(30);
        }));
    add("an incubating egg and a waiting one without an item",
        "0A 25 0A 02 65 31 10 95 0A 1A 18 32 30 32 34 2D 30 35 2D 30 31 54 31 38 3A 33 30 3A 30 35 2E 32 35 "
        "30 "
        "5A 20 78 28 19 12 04 0A 02 65 32",
        Build<PlayerEggsResponse>([](PlayerEggsResponse& m) {
            Egg* incubating = m.add_allocated_eggs();
            incubating->set_egg_id("e1");
            incubating->set_rarity_type(EggsSilver);
            incubating->set_incubation_end_time("2024-05-01T18:30:05.250Z");
            incubating->set_incubation_time(120);
            incubating->set_instant_opening_cost(25);
            Egg* waiting = m.add_unallocated_eggs();
            waiting->set_egg_id("e2");
            // None is the zero of its enumeration, so tag 10 is missing and the waiting egg is its
            // id alone.
            waiting->set_rarity_type(None);
        }));
    // The card takes 12 bytes (0C) and the set 31 (1F): 4 + 6 + 14 + 2 + 3 + 2. End time and timer
    // flag occur in both messages under different numbers: tags 2A and 30 in the album, 4A and 50
    // in the set.
    add("an album with its reward and a live-ops set of one card",
        "0A 02 61 31 2A 01 65 30 01 3A 05 08 05 10 B2 09 42 1F 0A 02 73 31 12 04 50 65 74 73 32 0C 0A 02 63 "
        "31 "
        "28 03 30 02 38 02 40 01 38 01 4A 01 7A 50 01",
        Build<MomentsAlbumResponse>([](MomentsAlbumResponse& m) {
            m.set_album_id("a1");
            m.set_end_time("e");
            m.set_should_show_timer(true);
            RewardItem* reward = m.add_reward_for_the_completion();
            reward->set_amount(5);
            reward->set_item_id(MomentsPackGold);
            MomentsSet* set = m.add_sets();
            set->set_set_id("s1");
            set->set_display_name("Pets");
            MomentsCard* card = set->add_cards();
            card->set_card_id("c1");
            card->set_star_rating(3);
            card->set_rarity_type(moment_rarity_ace);
            card->set_collected_counter(2);
            card->set_is_first_time_seen(true);
            set->set_is_liveops(true);
            set->set_end_time("z");
            set->set_should_show_timer(true);
        }));
    add("a later history page is asked for with field 1 alone", "0A 01 6B",
        Build<MomentsCardsHistoryRequest>(
            [](MomentsCardsHistoryRequest& m) { m.set_last_evaluated_key("k"); }));
    add("the last history page: an entry and no paging key",
        "0A 12 0A 01 63 12 01 73 30 01 3A 05 73 74 6F 72 65 42 01 74",
        Build<MomentsCardsHistoryResponse>([](MomentsCardsHistoryResponse& m) {
            MomentsCardHistory* entry = m.add_cards();
            entry->set_card_id("c");
            entry->set_set_id("s");
            entry->set_rarity_type(moment_rarity_gold);
            entry->set_trigger_name("store");
            entry->set_collected_at("t");
        }));
    add("a looked-at set", "0A 02 61 31 12 02 73 31",
        Build<DisplayedMomentsSetRequest>([](DisplayedMomentsSetRequest& m) {
            m.set_album_id("a1");
            m.set_set_id("s1");
        }));
    return goldens;
}

TEST(GamesGoldenEncodingTests, HandBuiltEncodingsDecodeToTheirFieldsAndEncodeBackByteForByte) {
    Testing::ExpectCanonical(CanonicalGoldens());
}

// A row holds the description, the bytes to read, the message they must yield and the bytes that
// message is written as. The last part may equal the input when the row is about how fields are
// read.
std::vector<NonCanonical> NonCanonicalGoldens() {
    std::vector<NonCanonical> goldens;
    auto add = Testing::AddTo(goldens);

    // Tag 08 is field 1 as a bare varint and 0A is the same field as a packed block. Parsers
    // accept both for a repeated number, so six bytes of tagged values come back as five.
    add("unpacked reel stops read as the packed list and are written packed", "08 03 08 00 08 11",
        Build<SlotGameSpinResponse>([](SlotGameSpinResponse& m) {
            m.add_reel_stops(3);
            m.add_reel_stops(0);
            m.add_reel_stops(17);
        }),
        "0A 03 03 00 11");
    add("unpacked slot-room reel stops as well", "08 04 08 01",
        Build<SlotRoomGameSpinResponse>([](SlotRoomGameSpinResponse& m) {
            m.add_reel_stops(4);
            m.add_reel_stops(1);
        }),
        "0A 02 04 01");
    add("unpacked percents read as the packed list", "28 14 28 1E",
        Build<TriviaGameData>([](TriviaGameData& m) {
            m.add_percents(20);
            m.add_percents(30);
        }),
        "2A 02 14 1E");
    // Setting one member of a oneof clears the one before it, so the later tag wins. The 8 bytes
    // of the rewards wheel are read and then dropped; the players wheel, though empty, stays
    // present as B2 06 00.
    add("of a rewards wheel and a later players wheel on the wire only the players wheel is kept",
        "A2 06 08 0A 06 10 0B 18 02 20 01 B2 06 00",
        Build<WheelGameData>([](WheelGameData& m) { m.mutable_players_wheel(); }), "B2 06 00");
    add("of a trivia and a later wheel game the wheel wins", "A2 06 02 0A 00 AA 06 02 08 01",
        Build<LiveShowGameNotification>([](LiveShowGameNotification& m) {
            m.mutable_wheel_game_data()->set_wheel_type(wheel_type_rewards);
        }),
        "AA 06 02 08 01");
    add("the unused number 2 of the egg settings stays an unknown field, written after the known ones",
        "08 F0 01 10 05 18 1E", Build<EggRarityConfig>([](EggRarityConfig& m) {
            m.set_incubation_time(240);
            m.set_instant_opening_cost(30);
            // Number 2 is reserved and has no setter, so the expected message gets it through its
            // unknown fields. The wire type has to match as well: a varint here, length-delimited
            // in the next row.
            Unknown(m).AddVarint(2, 5);
        }),
        "08 F0 01 18 1E 10 05");
    // The order of bytes survives here because the one known field written, 1, already comes
    // before 3. With answers (field 4) set too, number 3 would move behind them.
    add("the unassigned number 3 of a trivia question stays an unknown field", "0A 01 51 1A 01 78",
        Build<TriviaGameData>([](TriviaGameData& m) {
            m.set_question("Q");
            Unknown(m).AddLengthDelimited(3, "x");
        }),
        "0A 01 51 1A 01 78");
    add("an album's sets read as a past-album header are kept as unknown field 8",
        "0A 02 61 31 42 04 0A 02 73 31", Build<MomentsShortAlbumResponse>([](MomentsShortAlbumResponse& m) {
            m.set_album_id("a1");
            // The payload is given without its tag 42 and length 04, which the serializer adds. It
            // stays raw bytes and is not parsed as a MomentsSet.
            Unknown(m).AddLengthDelimited(8, FromHex("0A 02 73 31"));
        }),
        "0A 02 61 31 42 04 0A 02 73 31");
    // Fields 1 to 7 have the same numbers and types in both album messages, which is what lets one
    // be read as the other. Renumbering a field used here in just one of them breaks that.
    add("a past-album header reads as an album without sets", "0A 02 61 31 30 01 3A 02 08 05",
        Build<MomentsAlbumResponse>([](MomentsAlbumResponse& m) {
            m.set_album_id("a1");
            m.set_should_show_timer(true);
            m.add_reward_for_the_completion()->set_amount(5);
        }),
        "0A 02 61 31 30 01 3A 02 08 05");
    return goldens;
}

TEST(GamesGoldenEncodingTests, OtherAcceptedFormsDecodeToTheSameFieldsAndEncodeCanonically) {
    Testing::ExpectNonCanonical(NonCanonicalGoldens());
}

}  // namespace
}  // namespace Tovak::Api
