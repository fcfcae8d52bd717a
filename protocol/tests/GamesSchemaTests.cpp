/*
 * Turns the reflection data of the generated messages into one line of text each and compares it
 * with a table written by hand, then passes a table of enumeration names to a shared helper. The
 * first test looks each message up by name, Signature builds its text and TypeOf supplies the type
 * names within it. Because whole strings are compared, a changed number, type, name, oneof or home
 * file shows up as a difference. A deliberate schema change therefore needs its row changed along
 * with it.
 */
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "protocol/api.pb.h"
#include "protocol/tests/EncodingCases.h"

// The slot, slot-room, show-game, collection, egg and moments messages and enumerations, field by
// field: the wire depends on every number, type and name, and the text form on every name.

namespace Tovak::Api {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

// Gives the type as the schema spells it, apart from the package: int32 for a scalar, ItemId for
// an enumeration, SlotReel for a message. Messages and enumerations need their own cases because
// type_name() would answer just "message" or "enum", and a field switched from one message type to
// another would go unnoticed.
std::string TypeOf(const FieldDescriptor* field) {
    switch (field->type()) {
        case FieldDescriptor::TYPE_MESSAGE:
            // name() leaves out the package, so Tovak.Api.RewardItem appears as RewardItem; the
            // table relies on the short form.
            return field->message_type()->name();
        case FieldDescriptor::TYPE_ENUM:
            return field->enum_type()->name();
        default:
            // Scalar names tell apart types that share a C++ type but not a wire form: int32 and
            // sint32 are both 32-bit signed integers in C++, yet -1 takes ten bytes as the first
            // and one as the second.
            return field->type_name();
    }
}

// "file: number label type name; ...", fields in number order, with reserved numbers and oneofs.
std::string Signature(const Descriptor* type) {
    // The file name comes first, so moving a message between api.proto and common.proto changes
    // its signature. For a message without fields or reserved numbers, such as
    // LiveShowGameAnswerResponse, this prefix is the whole text.
    std::string text = type->file()->name() + ":";
    // Reserved numbers come before the fields, whatever their value. A descriptor's range excludes
    // its end, so "reserved 3" is the range from 3 to 4 and its start is the number to print.
    // TriviaGameData thus begins "common.proto: reserved 3; 1 string question;".
    for (int r = 0; r < type->reserved_range_count(); ++r) {
        text += " reserved " + std::to_string(type->reserved_range(r)->start) + ";";
    }
    // The descriptor lists fields in the order the schema declares them. Sorting a separate list
    // of pointers makes the text independent of that order, which has no effect on the wire. The
    // fields themselves stay owned by the descriptor, so nothing is freed here.
    std::vector<const FieldDescriptor*> fields;
    for (int f = 0; f < type->field_count(); ++f) {
        fields.push_back(type->field(f));
    }
    // Field numbers are unique within a message, so no two elements compare equal and a sort that
    // is not stable still gives one fixed order.
    std::sort(fields.begin(), fields.end(),
              [](const FieldDescriptor* a, const FieldDescriptor* b) { return a->number() < b->number(); });
    for (const FieldDescriptor* field : fields) {
        // Each field opens with a space and ends with a semicolon, so the pieces join without
        // further separators: field 2 of MiniGameResponse adds " 2 int32 reward_winning_slot;".
        text += " " + std::to_string(field->number()) + " ";
        // Maps have to be tested for first. Reflection shows a map as a repeated field of a
        // generated entry message, so the other branch would print egg_rarity_config as "repeated
        // EggRarityConfigEntry" instead of the key and value types the schema names.
        if (field->is_map()) {
            text += "map<" + TypeOf(field->message_type()->map_key()) + ", " +
                    TypeOf(field->message_type()->map_value()) + ">";
        } else {
            // Whether a numeric list is packed is not part of the text;
            // GamesGoldenEncodingTests.cpp pins that through the bytes.
            text += (field->is_repeated() ? "repeated " : "") + TypeOf(field);
        }
        text += " " + field->name();
        // A proto3 field marked optional sits in a synthetic oneof made for it alone.
        // real_containing_oneof() skips those, so a name is printed just for oneofs written in the
        // schema, as in "101 CashWheel cash_wheel (wheel_data);". It returns null for other
        // fields, hence the check before name().
        if (field->real_containing_oneof() != nullptr) {
            text += " (" + field->real_containing_oneof()->name() + ")";
        }
        text += ";";
    }
    return text;
}

// Field names are compared as well as numbers, since equal bytes do not mean equal text:
// SlotOutcomeSymbol and SlotRoomOutcomeSymbol are both two int32 fields numbered 1 and 2, the same
// on the wire, but one says reel_index where the other says reel. A message is checked once it has
// a row here.
TEST(GamesSchemaTests, EveryMessageHasItsFieldsWithTheirNumbersTypesAndNames) {
    struct Expected {
        // The name without its package, which the loop puts in front for the lookup.
        std::string message;
        // Exactly what Signature returns, down to each space and the last semicolon.
        std::string signature;
    };
    // Adjacent string literals are joined by the compiler, so where a row is split makes no
    // difference, but the space at a break has to stay inside one of the quoted parts, as in "3
    // bool " before "forced_minigame;". Fields go in number order even if the schema declares them
    // otherwise. Some rows belong together: MomentsShortAlbumResponse repeats fields 1 to 7 of
    // MomentsAlbumResponse, and the encoding tests read bytes of each as the other.
    const std::vector<Expected> messages = {
        // Solo slots and the mini game.
        {"SlotsConfig",
         "common.proto: 1 bool enabled; 2 repeated SlotGameConfig slot_game_configs; 3 bool "
         "forced_minigame;"},
        {"SlotGameConfig",
         "common.proto: 1 SlotGameId id; 2 repeated SlotReel reels; 3 repeated int32 bets_per_line; 4 int32 "
         "level_unlock; 5 bool slot_enabled; 6 repeated int32 fanfare_thresholds; 7 map<string, string> "
         "text_resources; 8 SlotFreeSpinsState free_spins_state; 9 string icon_bundle_url; 10 string "
         "prefab_bundle_url;"},
        {"SlotFreeSpinsState",
         "common.proto: 1 int32 free_spins_left; 2 int32 free_spins_done; 3 int32 "
         "free_spins_winnings; 4 int32 free_spins_bet_per_line;"},
        {"SlotReel", "common.proto: 1 repeated string reel_symbols;"},
        {"SlotOutcome",
         "common.proto: 1 int32 multiplier; 2 repeated SlotOutcomeSymbol combination; 3 "
         "SlotOutcomeType type; 4 int32 free_spins; 5 SlotPayline payline;"},
        {"SlotPayline", "common.proto: 1 int32 index; 2 repeated SlotOutcomeSymbol coordinates;"},
        {"SlotOutcomeSymbol", "common.proto: 1 int32 reel_index; 2 int32 reel_position;"},
        {"SlotGameSpinRequest", "api.proto: 1 SlotGameId slot_game_id; 2 int32 bet_per_line;"},
        {"SlotGameSpinResponse",
         "api.proto: 1 repeated int32 reel_stops; 2 repeated SlotOutcome outcomes; 3 "
         "SlotFreeSpinsState free_spins_state; 4 int32 xp;"},
        {"MiniGameResponse", "api.proto: 1 int32 multiplier_win_slot; 2 int32 reward_winning_slot;"},
        // The slot room.
        {"SlotRoomState",
         "common.proto: 1 RoundBreak round_break; 2 SlotRoomGameConfig game_config; 3 bool is_room_closing;"},
        {"SlotRoomGameConfig",
         "common.proto: 1 SlotRoomGameId id; 2 repeated SlotRoomReel reels; 3 repeated int32 bets_per_line; "
         "4 "
         "repeated SlotRoomPayline paylines; 5 SlotRoomFreeSpinsState free_spins_state; 6 repeated "
         "SlotRoomJackpotBalance jackpots_state; 7 repeated SlotRoomJackpotConfig jackpots_config; 8 int32 "
         "bonus_round_qualification_progress; 9 SlotRoomBonusRoundState bonus_round_state; 10 "
         "SlotRoomBonusRoundConfig bonus_round_config; 11 SlotRoomBonusRoundCardDetails card_details; 12 "
         "repeated SlotRoomPayRule pay_rules;"},
        {"SlotRoomReel", "common.proto: 1 repeated string reel_symbols;"},
        {"SlotRoomOutcome",
         "common.proto: 1 int32 multiplier; 2 repeated SlotRoomOutcomeSymbol combination; 3 "
         "SlotOutcomeType type; 4 int32 free_spins; 5 SlotRoomPayline payline;"},
        {"SlotRoomPayline", "common.proto: 1 int32 index; 2 repeated SlotRoomOutcomeSymbol coordinates;"},
        {"SlotRoomPayRule",
         "common.proto: 1 string symbol; 2 repeated SlotRoomMatchCountPay match_count_pay;"},
        {"SlotRoomMatchCountPay", "common.proto: 1 int32 match_count; 2 int32 pay_value;"},
        {"SlotRoomOutcomeSymbol", "common.proto: 1 int32 reel; 2 int32 row;"},
        {"SlotRoomJackpotBalance",
         "common.proto: 1 SlotRoomJackpotType type; 2 int64 current_balance; 3 int32 "
         "collected_counter; 4 int32 collected_target;"},
        {"SlotRoomJackpotConfig", "common.proto: 1 SlotRoomJackpotType type; 2 int32 minimum_bet_per_line;"},
        {"SlotRoomFreeSpinsState",
         "common.proto: 1 int32 free_spins_left; 2 int32 free_spins_done; 3 int32 "
         "free_spins_winnings; 4 int32 free_spins_bet_per_line;"},
        {"SlotRoomCollectionItem",
         "common.proto: 1 string collection_id; 2 string collection_item_id; 3 "
         "CollectionItemRarity collection_item_rarity; 4 int32 position;"},
        {"SlotRoomGameSpinRequest", "api.proto: 1 string game_id; 2 int32 bet_per_line;"},
        {"SlotRoomGameSpinResponse",
         "api.proto: 1 repeated int32 reel_stops; 2 repeated SlotRoomOutcome outcomes; 3 "
         "SlotRoomFreeSpinsState "
         "free_spins_state; 4 int32 xp; 5 repeated SlotRoomOutcomeSymbol random_wilds; 6 repeated "
         "SlotRoomJackpotBalance jackpot_updates; 7 repeated SlotRoomJackpotBalance collected_jackpots; 8 "
         "uint64 "
         "currency_balance; 9 int32 bonus_round_qualification_progress; 10 SlotRoomBonusRoundCardDetails "
         "card_details; 11 bool has_uncollected_rewards; 12 SlotRoomCollectionItem collection_item;"},
        {"SlotRoomUpdateNotification", "api.proto: 1 bool is_room_closing;"},
        // The slot room's bonus round.
        {"SlotRoomBonusRoundState",
         "common.proto: 1 repeated int32 current_positions; 2 repeated int32 "
         "new_positions; 3 string bonus_round_id; 4 SlotRoomBonusRoundRunDetails "
         "run_details;"},
        {"SlotRoomBonusRoundConfig", "common.proto: 1 int32 minimum_bet_per_line;"},
        {"SlotRoomBonusRoundRunDetails",
         "common.proto: 1 string server_time; 2 string bonus_round_start_time; 3 string "
         "wheel_spin_start_time; 4 "
         "string game_start_time; 5 string reward_start_time; 6 string leaderboard_start_time; 7 repeated "
         "int32 "
         "wheel_wedge_values; 8 int32 winning_wheel_wedge_index;"},
        {"SlotRoomBonusRoundCardDetails",
         "common.proto: 1 repeated float all_card_numbers; 2 repeated float player_numbers; 3 repeated int32 "
         "daubed_indexes; 4 int32 current_score; 5 int32 final_score; 6 repeated SlotRoomBonusRoundFriend "
         "friends;"},
        {"SlotRoomBonusRoundFriend",
         "common.proto: 1 BasePlayerInfo base_player_info; 2 repeated int32 "
         "additional_daub_indexes; 3 int32 score;"},
        {"SlotRoomBonusRoundTopPlayer",
         "common.proto: 1 ExtendedPlayerInfo extended_player_info; 2 int32 score; 3 int32 position;"},
        {"ExtendedPlayerInfo",
         "common.proto: 1 string display_name; 2 string profile_picture; 3 string "
         "player_id; 4 int32 level; 5 ItemId frame; 6 int32 unlockable_frame;"},
        {"SlotRoomBonusRoundDaubRequest",
         "api.proto: 1 string game_id; 2 string bonus_round_id; 3 int32 daubed_index;"},
        {"SlotRoomBonusRoundDaubResponse",
         "api.proto: 1 int32 current_score; 2 repeated SlotRoomBonusRoundFriend friends_update;"},
        {"SlotRoomBonusRoundNotification", "api.proto: 1 SlotRoomBonusRoundState bonus_round;"},
        {"SlotRoomBonusRoundLeaderboardNotification",
         "api.proto: 1 string bonus_round_id; 2 repeated SlotRoomBonusRoundTopPlayer top_players;"},
        // Live-show games.
        {"LiveShowGameNotification",
         "api.proto: 1 ShowGameId id; 2 string live_show_game_round_id; 3 string start_answer_time; 4 string "
         "start_time; 5 string finish_time; 6 string server_time; 7 string live_show_game_id; 100 "
         "TriviaGameData "
         "trivia_game_data (game_data); 101 WheelGameData wheel_game_data (game_data);"},
        {"LiveShowGameResultNotification",
         "api.proto: 1 ShowGameId id; 2 string result_time; 3 string "
         "server_time; 100 TriviaGameData trivia_game_data (game_data);"},
        {"LiveShowGameWinnersNotification",
         "api.proto: 1 ShowGameId id; 2 string start_time; 3 string finish_time; 4 repeated RewardWinner "
         "winners; "
         "5 string server_time; 6 bool jackpot; 7 bool big_win;"},
        {"LiveShowGameScheduledNotification", "api.proto:"},
        {"LiveShowGameAnswerRequest", "api.proto: 1 int32 answer_index;"},
        {"LiveShowGameAnswerResponse", "api.proto:"},
        {"TriviaGameData",
         "common.proto: reserved 3; 1 string question; 2 int32 correct_answer; 4 repeated "
         "string answers; 5 repeated int32 percents; 6 string round_id; 7 WinnerRule "
         "winner_rule;"},
        {"WheelGameData",
         "common.proto: 1 WheelGameType wheel_type; 2 int32 winning_index; 100 RewardsWheel rewards_wheel "
         "(wheel_data); 101 CashWheel cash_wheel (wheel_data); 102 PlayersWheel players_wheel (wheel_data);"},
        {"RewardsWheel", "common.proto: 1 repeated WheelRewardItem wheel_items;"},
        {"CashWheel", "common.proto: 1 repeated WheelCashItem wheel_items;"},
        {"PlayersWheel", "common.proto: 1 repeated WheelPlayerItem wheel_items;"},
        {"WheelRewardItem",
         "common.proto: 1 int32 index; 2 ItemId reward; 3 int32 amount; 4 bool jackpot; 5 bool big_win;"},
        {"WheelCashItem",
         "common.proto: 1 int32 index; 2 int32 amount; 3 bool jackpot; 4 bool big_win; 5 string reward;"},
        {"WheelPlayerItem",
         "common.proto: 1 int32 index; 2 string player_name; 3 string profile_picture; 4 "
         "int32 level; 5 ItemId frame; 6 string player_id; 7 int32 unlockable_frame;"},
        // Collections and eggs.
        {"CollectionRequest", "api.proto: 1 string last_evaluated_key; 2 string collection_id;"},
        {"CollectionResponse",
         "api.proto: 1 CollectionConfig collections_config; 2 string last_evaluated_key; "
         "3 repeated string all_collection_ids;"},
        {"CollectionConfig",
         "common.proto: 1 bool enabled; 2 repeated Collection collections; 3 int32 unlock_level;"},
        {"Collection",
         "common.proto: 1 string collection_id; 2 string name; 3 repeated CollectionItem items; 4 "
         "repeated RewardItem collection_reward; 5 bool is_collected; 6 repeated CollectionData "
         "collection_data;"},
        {"CollectionData",
         "common.proto: 1 CollectionItemRarity rarity; 2 repeated RewardItem reward; 3 bool is_collected;"},
        {"CollectionItem",
         "common.proto: 1 string collection_item_id; 2 string name; 3 bool seen; 4 int32 "
         "collected_count; 5 repeated RewardItem item_reward; 6 repeated ItemRarity "
         "item_rarities; 7 bool set_completion_excluded;"},
        {"ItemRarity",
         "common.proto: 1 CollectionItemRarity rarity; 2 int32 seen_times; 3 int32 "
         "collected_count; 4 repeated RewardItem reward;"},
        {"CollectionItemRewardData",
         "common.proto: 1 string collection_item_id; 2 int32 multiplier; 3 float xp_multiplier; 4 "
         "CollectionItemRarity rarity; 5 bool is_newbie; 6 string collection_id; 7 bool is_buddy_card;"},
        {"CollectionRewardData", "common.proto: 1 string collection_id; 2 CollectionItemRarity rarity;"},
        {"CollectionItemEggRewardData",
         "common.proto: 1 string collection_item_id; 2 CollectionItemRarity "
         "rarity; 3 string collection_id; 4 bool is_prehatched;"},
        {"CollectionItemWildEggRewardData",
         "common.proto: 1 string collection_item_id; 2 CollectionItemRarity rarity; 3 string collection_id;"},
        {"WildEggRewardData", "common.proto: 1 CollectionItemRarity rarity;"},
        {"CollectionItemEggLockedRewardData", "common.proto: 1 int32 unlocks_at_level;"},
        {"EggRarityConfig",
         "common.proto: reserved 2; 1 int32 incubation_time; 3 int32 instant_opening_cost;"},
        {"Egg",
         "api.proto: 1 string egg_id; 2 ItemId rarity_type; 3 string incubation_end_time; 4 int32 "
         "incubation_time; 5 int32 instant_opening_cost;"},
        {"PlayerEggsResponse", "api.proto: 1 repeated Egg allocated_eggs; 2 repeated Egg unallocated_eggs;"},
        {"EggFeatureConfig",
         "api.proto: 1 bool enabled; 2 int32 unlock_level; 3 map<string, EggRarityConfig> "
         "egg_rarity_config;"},
        {"EggRequest", "api.proto: 1 string egg_id;"},
        {"EggIncubationResponse", "api.proto: 1 string egg_id; 2 string end_time;"},
        // Moments albums.
        {"MomentsConfig",
         "common.proto: 1 bool enabled; 2 int32 unlock_level; 3 bool player_has_active_album; "
         "4 bool shadow_mode_enabled;"},
        {"MomentsSet",
         "common.proto: 1 string set_id; 2 string display_name; 3 int32 display_position; 4 "
         "string prefab_address; 5 repeated RewardItem reward_for_the_completion; 6 repeated "
         "MomentsCard cards; 7 bool is_liveops; 8 string start_time; 9 string end_time; 10 bool "
         "should_show_timer;"},
        {"MomentsCard",
         "common.proto: 1 string card_id; 2 string display_name; 3 int32 display_position; 4 "
         "string prefab_address; 5 int32 star_rating; 6 MomentsRarity rarity_type; 7 int32 "
         "collected_counter; 8 bool is_first_time_seen;"},
        {"MomentsCardPopup",
         "common.proto: 1 string card_id; 2 string display_name; 3 int32 display_position; "
         "4 string prefab_address; 5 int32 star_rating; 6 MomentsRarity rarity_type; 7 "
         "int32 collected_counter; 8 bool is_first_time_seen;"},
        {"MomentsCardHistory",
         "common.proto: 1 string card_id; 2 string set_id; 3 string display_name; 4 "
         "string prefab_address; 5 int32 star_rating; 6 MomentsRarity rarity_type; 7 "
         "string trigger_name; 8 string collected_at;"},
        {"MomentsAlbumRewardData", "common.proto: 1 string album_id;"},
        {"MomentsSetRewardData", "common.proto: 1 string album_id; 2 string set_id;"},
        {"MomentsPackPurchaseRewardData", "common.proto: 1 string purchase_id;"},
        {"MomentsLockedRewardData", "common.proto: 1 int32 unlocks_at_level;"},
        {"MomentsStatusResponse",
         "api.proto: 1 bool enabled; 2 bool shadow_mode_enabled; 3 int32 unlock_level;"},
        {"MomentsAlbumResponse",
         "api.proto: 1 string album_id; 2 string display_name; 3 string prefab_address; 4 string start_time; "
         "5 "
         "string end_time; 6 bool should_show_timer; 7 repeated RewardItem reward_for_the_completion; 8 "
         "repeated "
         "MomentsSet sets;"},
        {"MomentsShortAlbumResponse",
         "api.proto: 1 string album_id; 2 string display_name; 3 string prefab_address; 4 string start_time; "
         "5 "
         "string end_time; 6 bool should_show_timer; 7 repeated RewardItem reward_for_the_completion;"},
        {"MomentsAlbumsResponse", "api.proto: 1 repeated MomentsShortAlbumResponse albums;"},
        {"DisplayedMomentsSetRequest", "api.proto: 1 string album_id; 2 string set_id;"},
        {"MomentsCardsHistoryRequest", "api.proto: 1 string last_evaluated_key;"},
        {"MomentsCardsHistoryResponse",
         "api.proto: 1 repeated MomentsCardHistory cards; 2 string last_evaluated_key;"},
    };
    // The generated pool holds the descriptors compiled into this program, so the test checks the
    // schema the build used without reading a .proto file. The pool also owns the descriptors it
    // returns.
    const google::protobuf::DescriptorPool* pool = google::protobuf::DescriptorPool::generated_pool();
    for (const Expected& expected : messages) {
        // Adds the message name to a failure in this pass of the loop; without it, a missing type
        // would be reported as no more than a null pointer.
        SCOPED_TRACE(expected.message);
        // The lookup needs the full name, with the dots of the schema's package rather than the ::
        // of C++. Messages of common.proto and api.proto share this prefix.
        const Descriptor* type = pool->FindMessageTypeByName("Tovak.Api." + expected.message);
        // Signature reads through the pointer, so a missing type must stop here. ASSERT_NE leaves
        // the whole test, not just this row, and the rows after it go unchecked until the name is
        // found.
        ASSERT_NE(type, nullptr);
        // A mismatch does not end the loop, so one run reports each differing message up to the
        // first name that is not found.
        EXPECT_EQ(Signature(type), expected.signature);
    }
}

// Names matter here although the binary form carries numbers alone, because the text form writes
// an enumeration value by its name.
TEST(GamesSchemaTests, EveryEnumerationHasItsValuesWithTheirNumbers) {
    // Rows give names without numbers, in an order that agrees with the encoding tests: sunqueen,
    // third in its row, is sent as 2 (08 02), and free_spins, second, as 1 (18 01). The first name
    // is the zero value, which is left out of the bytes, so putting another value first would
    // change what an absent field means. The names gold, rarity_gold and moment_rarity_gold have
    // to differ, because values of top-level enumerations share the scope of their package.
    const std::vector<Testing::Enumeration> enumerations = {
        {SlotGameId_descriptor(), {"no_game", "goldvale", "sunqueen"}},
        {SlotOutcomeType_descriptor(), {"regular", "free_spins", "bonus_game"}},
        {SlotRoomGameId_descriptor(), {"orchardmania"}},
        {SlotRoomJackpotType_descriptor(),
         {"mini_jackpot", "minor_jackpot", "major_jackpot", "grand_jackpot"}},
        {ShowGameId_descriptor(), {"no_show_game", "trivia", "show_game_wheel"}},
        {WheelGameType_descriptor(),
         {"wheel_type_none", "wheel_type_rewards", "wheel_type_cash", "wheel_type_players"}},
        {WinnerRule_descriptor(), {"round_participants", "bingo_winners", "all_players"}},
        {CollectionItemRarity_descriptor(), {"rarity_plain", "rarity_silver", "rarity_gold"}},
        {EggRarity_descriptor(), {"plain", "silver", "gold"}},
        {MomentsRarity_descriptor(), {"moment_rarity_common", "moment_rarity_gold", "moment_rarity_ace"}},
    };
    Testing::ExpectEnumerationValues(enumerations);
}

}  // namespace
}  // namespace Tovak::Api
