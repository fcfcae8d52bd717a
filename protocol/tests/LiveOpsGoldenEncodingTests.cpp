/*
 * Keeps live-ops messages and their wire bytes side by side in tables and hands most of these to
 * shared checkers. One table pairs canonical bytes with a built message; a second adds the bytes
 * that a differently written input must turn into when it is encoded again. Enumeration numbers
 * without a name go through a loop of their own that parses, encodes and prints JSON. The last
 * test lists byte strings that parsing has to refuse, each with a message of the type to parse
 * into. Each test builds its own data, so they share no state and can run in any order.
 */
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "protocol/MessageText.h"
#include "protocol/WireEncoding.h"
#include "protocol/api.pb.h"
#include "protocol/tests/EncodingCases.h"

// Encodings of the live-ops messages written out byte by byte from the schema's field numbers and
// wire types, checked against messages built with the generated setters.

namespace Tovak::Api {
namespace {

using google::protobuf::Message;
using Testing::AddReward;
using Testing::Build;
using Testing::FromHex;
using Testing::Golden;
using Testing::NonCanonical;
using Testing::ToHex;
using Testing::Unknown;

// A row is a title, the expected bytes in hex and a message filled in by a lambda. The setters may
// run in any order, because known fields are written by ascending number; the hex must follow the
// field numbers and not the order of the calls.
std::vector<Golden> CanonicalGoldens() {
    return {
        {"a basic event carries its task at number 100",
         "0A 02 65 31 10 01 58 01 A2 06 0D 08 03 10 05 18 02 22 05 08 07 10 DC 0B",
         Build<TovakEvent>([](TovakEvent& m) {
             m.set_event_id("e1");
             m.set_event_type(basic_event);
             m.set_hide_timer(true);
             // Field 100 needs a two-byte tag: 100 * 8 + 2 = 802, which is A2 06 as a varint. The
             // length 0D that follows counts the 13 bytes of the task, its nested reward included.
             BasicEventData* task = m.mutable_basic_event_data();
             task->set_task(purchase_card);
             task->set_target_count(5);
             task->set_collected_count(2);
             // A reward is written as its amount at 1 and its kind at 2. Frame is 1500, so it
             // takes two bytes, DC 0B: 0x5C + 11 * 128 = 92 + 1408.
             AddReward(*task->mutable_payout(), 7, Frame);
         })},
        {"an item collection at number 102 holds its item's name and picture at 2 and 3",
         "10 03 B2 06 0A 12 01 6E 1A 01 75 22 02 10 04", Build<TovakEvent>([](TovakEvent& m) {
             m.set_event_type(item_collection_event);
             ItemCollectionEventData* data = m.mutable_item_collection_data();
             // Name and picture are both strings, so bytes with their numbers exchanged would
             // still parse. The different values "n" and "u" are what makes such an exchange
             // visible.
             data->set_item_name("n");
             data->set_item_image_url("u");
             data->mutable_unlockable()->set_id(4);
         })},
        {"an animal quest at number 103 with its stage task and the payout left",
         "10 04 BA 06 0C 0A 04 0A 02 08 0B 22 04 08 02 10 02", Build<TovakEvent>([](TovakEvent& m) {
             m.set_event_type(animal_quest_event);
             AnimalQuestEventData* data = m.mutable_animal_quest_data();
             // The chained mutable_ calls create both nested messages on the way down. Each one
             // wraps the task in its own tag and length: 08 0B becomes 0A 02 08 0B and then 0A 04
             // 0A 02 08 0B.
             data->mutable_staged_data()->mutable_event_data()->set_task(animal_quest_collection);
             AddReward(*data->mutable_total_payout_left(), 2, Coins);
         })},
        {"a bingo quest at number 104 holds its item's picture and name at 5 and 6",
         "10 05 C2 06 0C 0A 04 10 02 18 04 2A 01 75 32 01 6E", Build<TovakEvent>([](TovakEvent& m) {
             m.set_event_type(bingo_quest_event);
             BingoQuestEventData* data = m.mutable_bingo_quest_data();
             data->mutable_staged_data()->set_stage_number(2);
             data->mutable_staged_data()->set_total_stages(4);
             // Here the picture has the lower number, the reverse of the item collection above, so
             // the two messages can't share one layout.
             data->set_item_image_url("u");
             data->set_item_name("n");
         })},
        {"a send-gift task's data follows the reward id at number 100", "2A 01 72 A2 06 02 08 66",
         Build<BasicEventData>([](BasicEventData& m) {
             m.set_reward_id("r");
             m.mutable_event_send_gift_data()->set_gift_id(HeartGift);
         })},
        {"a staged reward payload at number 101", "20 02 32 01 65 AA 06 04 10 03 18 03",
         Build<EventRewardData>([](EventRewardData& m) {
             m.set_event_type(staged_event);
             m.set_event_id("e");
             m.mutable_staged_data()->set_stage_number(3);
             m.mutable_staged_data()->set_total_stages(3);
         })},
        {"the completed push names its event", "0A 02 65 37",
         Build<EventCompletedNotification>([](EventCompletedNotification& m) { m.set_event_id("e7"); })},
        {"a stage request", "0A 01 65 10 03", Build<SingleStageEventRequest>([](SingleStageEventRequest& m) {
             m.set_event_id("e");
             m.set_stage_number(3);
         })},
        {"a golden ball board with packed lists", "0A 03 01 02 05 12 04 0A 00 AC 02 18 03",
         Build<GoldenBallGameConfig>([](GoldenBallGameConfig& m) {
             for (int multiplier : {1, 2, 5}) {
                 m.add_multipliers(multiplier);
             }
             // The packed length counts bytes, not elements: 10, 0 and 300 take 1 + 1 + 2 = 4
             // bytes. The 0 in the middle has to be written, because an element of a list is not
             // dropped for being the default; without it the later points would move up one hole.
             for (int points : {10, 0, 300}) {
                 m.add_holes_points(points);
             }
             m.set_balls_per_drop(3);
         })},
        {"a drop at multiplier 0 carries no multiplier field", "0A 01 67",
         Build<GoldenBallDropRequest>([](GoldenBallDropRequest& m) {
             m.set_event_id("g");
             // A plain number at its default is left out on the wire, so an explicit 0 and a
             // multiplier that was never set give the same bytes. The reader gets 0 back in both
             // cases.
             m.set_multiplier(0);
         })},
        {"a drop's result with a bumper and the basket counters in order",
         "0A 01 67 10 D2 09 18 02 22 04 08 03 30 01 2A 01 74 32 04 08 14 10 02 32 04 08 32 10 01",
         Build<GoldenBallResultRequest>([](GoldenBallResultRequest& m) {
             m.set_event_id("g");
             m.set_points(1234);
             m.set_multiplier(2);
             GoldenBallBumper* bumper = m.add_bumpers();
             bumper->set_index(3);
             // Zero points vanish from the bumper, which leaves index and counter: 22 04 08 03 30
             // 01. Its length is therefore 4, not 6.
             bumper->set_points(0);
             bumper->set_completed_counter(1);
             m.set_transaction_id("t");
             GoldenBallWinFieldCounter* twenty = m.add_win_field_counter();
             twenty->set_score(20);
             twenty->set_counter(2);
             GoldenBallWinFieldCounter* fifty = m.add_win_field_counter();
             // In 32 04 08 32 10 01 the first 32 is the tag of field 6 and the second is the
             // score, 50. The counters keep the order in which they were added, so the entry for
             // 20 comes first.
             fifty->set_score(50);
             fifty->set_counter(1);
         })},
        {"golden ball event data with a negative balance, an end date and field 11",
         "18 FF FF FF FF FF FF FF FF FF 01 32 01 67 52 18 32 30 32 34 2D 30 33 2D 30 31 54 31 38 3A 30 30 3A "
         "30 30 2E 30 30 30 5A 5A 02 10 09",
         Build<GoldenBallEventResponse>([](GoldenBallEventResponse& m) {
             // A negative int32 is widened to 64 bits before it is written, so -1 takes the full
             // ten varint bytes, nine FF and one 01.
             m.set_golden_ball_tokens_balance(-1);
             m.set_event_id("g");
             m.set_end_date("2024-03-01T18:00:00.000Z");
             m.add_main_payout_unlockables()->set_id(9);
         })},
        {"a purchase of Common cards carries no rarity field", "0A 01 70 18 03",
         Build<PullTabCardPurchaseRequest>([](PullTabCardPurchaseRequest& m) {
             m.set_event_id("p");
             // Common is number 0 and so is omitted; the quantity, 18 03, comes straight after the
             // event id. Gold, number 2, appears as 10 02 in the next row.
             m.set_rarity(PullTabCardRarityCommon);
             m.set_quantity(3);
         })},
        {"a purchase of one Gold card", "0A 01 70 10 02 18 01",
         Build<PullTabCardPurchaseRequest>([](PullTabCardPurchaseRequest& m) {
             m.set_event_id("p");
             m.set_rarity(PullTabCardRarityGold);
             m.set_quantity(1);
         })},
        {"a reveal of row 0 carries no row field", "0A 01 70 12 01 63",
         Build<PullTabRowRevealRequest>([](PullTabRowRevealRequest& m) {
             m.set_event_id("p");
             m.set_card_id("c");
             m.set_row_index(0);
         })},
        {"a pull-tab configuration with a card, a price and the balance limit",
         "2A 12 0A 01 63 10 01 1A 0B 08 01 12 05 08 05 10 C4 0C 20 01 32 04 08 02 10 28 40 E8 07",
         Build<PullTabEventResponse>([](PullTabEventResponse& m) {
             PullTabCard* card = m.add_cards();
             card->set_card_id("c");
             card->set_card_rarity(PullTabCardRarityRare);
             // Lengths nest here: 05 for the reward, 0B for the row and 12 for the card. A reward
             // that grows by one byte changes all three, so an edit to the innermost value means
             // recounting outwards.
             PullTabRow* row = card->add_rows();
             row->set_is_open(true);
             AddReward(*row->mutable_symbols(), 5, PullTokens);
             row->set_row_index(1);
             PullTabCardPrice* price = m.add_card_prices();
             price->set_rarity(PullTabCardRarityGold);
             price->set_price_tokens(40);
             m.set_tokens_balance_limit(1000);
         })},
        {"a code request for milestone 0 is an empty body", "",
         Build<BingoHallCodeRequest>([](BingoHallCodeRequest& m) { m.set_milestone_index(0); })},
        {"a code request for milestone 2", "08 02",
         Build<BingoHallCodeRequest>([](BingoHallCodeRequest& m) { m.set_milestone_index(2); })},
        {"a link reply with the hall's configuration", "0A 09 08 01 12 01 48 28 02 30 01",
         Build<BingoHallLinkResponse>([](BingoHallLinkResponse& m) {
             BingoHallConfig* config = m.mutable_bingo_hall_config();
             config->set_enabled(true);
             config->set_name("H");
             config->set_unclaimed_rewards(2);
             config->set_is_agent(true);
         })},
        {"a link reply with an empty configuration keeps it present", "0A 00",
         Build<BingoHallLinkResponse>([](BingoHallLinkResponse& m) { m.mutable_bingo_hall_config(); })},
        {"an unclaimed hall reward for rounds played", "08 01 12 03 54 65 61 18 02",
         Build<BingoHallUnclaimedRewardData>([](BingoHallUnclaimedRewardData& m) {
             m.set_milestone_type(rounds_played);
             m.set_rewards("Tea");
             m.set_milestone_index(2);
         })},
        {"partners event data with a filled slot, its track and the wheel",
         "12 15 08 02 12 03 1A 01 71 1A 05 18 64 22 01 72 20 1E 28 2D 32 01 6B 18 C8 01 2A 0B 0A 02 01 05 12 "
         "03 "
         "0A 14 32 18 14",
         Build<PartnersEventResponse>([](PartnersEventResponse& m) {
             PartnersCollab* collab = m.add_collabs();
             collab->set_position_index(2);
             collab->mutable_base_partner_info()->set_player_id("q");
             PartnersMilestone* milestone = collab->add_milestones();
             milestone->set_required_points(100);
             milestone->set_reward_id("r");
             collab->set_collected_points(30);
             collab->set_partner_collected_points(45);
             collab->set_collab_id("k");
             m.set_tokens_balance(200);
             PartnerGameConfig* wheel = m.mutable_game_config();
             // The bets and the wheel's fields are packed, so each list has one tag and one
             // length: 0A 02 01 05 and 12 03 0A 14 32. The 0A inside the second list is the value
             // 10, not a tag.
             wheel->add_bets(1);
             wheel->add_bets(5);
             for (int field : {10, 20, 50}) {
                 wheel->add_fields(field);
             }
             wheel->set_play_tokens_price(20);
         })},
        {"a spin's reply on wedge 0 with two reward ids", "10 64 18 82 01 20 2D 2A 01 61 2A 01 62",
         Build<PartnersPlayGameResponse>([](PartnersPlayGameResponse& m) {
             // Wedge 0 is a real result but leaves no bytes; the reply starts with field 2. A
             // reader can't tell it from a reply in which no index was set.
             m.set_field_index(0);
             m.set_field_value(100);
             m.set_collected_points(130);
             m.set_partner_collected_points(45);
             // Strings are never packed, so each id repeats the tag 2A with its own length.
             m.add_reward_ids("a");
             m.add_reward_ids("b");
         })},
        {"accepting a partnership invitation", "0A 01 71 10 02",
         Build<UpdatePartnersStatusRequest>([](UpdatePartnersStatusRequest& m) {
             m.set_player_id("q");
             m.set_operation(accept_from_request);
         })},
        {"the last page of suggestions has no cursor",
         "0A 13 0A 01 41 12 0B 70 72 6F 66 69 6C 65 3A 2F 2F 33 1A 01 70 12 01 70",
         Build<PartnersSuggestionsResponse>([](PartnersSuggestionsResponse& m) {
             BasePlayerInfo* player = m.add_suggested_friends();
             player->set_display_name("A");
             player->set_profile_picture("profile://3");
             player->set_player_id("p");
             // Tag 12 occurs twice in this row: inside the player it marks the picture, and after
             // the player's 19 bytes (length 13 in hex) it marks the pending id. Only the length
             // tells the two apart.
             m.add_pending_player_ids("p");
         })},
        {"the events status without a golden-ball member", "0A 07 08 05 12 01 78 18 01 1A 05 0A 01 70 18 09",
         Build<EventsStatusResponse>([](EventsStatusResponse& m) {
             PartnersEventStatusResponse* partners = m.mutable_partners_event_status();
             partners->set_tokens_balance(5);
             partners->set_end_time("x");
             partners->set_show_red_dot(true);
             // The numbers go from 1 (0A) to 3 (1A): a member that is not set leaves a gap in the
             // numbering and no placeholder bytes.
             PullTabEventStatus* pullTab = m.mutable_pull_tab_event_status();
             pullTab->set_event_id("p");
             pullTab->set_tokens_balance(9);
         })},
        {"a league board with the player's row and the league's reward",
         "0A 1F 08 04 10 64 18 FA 01 22 10 08 01 12 02 4D 65 20 0A 28 78 32 04 08 32 10 02 32 04 08 01 10 15",
         Build<LeaderboardResponse>([](LeaderboardResponse& m) {
             Leaderboard* board = m.mutable_leaderboard();
             board->set_league(league_gold);
             board->set_start_score(100);
             board->set_target_score(250);
             LeaderboardItem* row = board->add_items();
             row->set_is_current_user(true);
             row->set_name("Me");
             row->set_place(10);
             row->set_score(120);
             // This reward belongs to the row and the next one to the board. Both have number 6 in
             // their parents, so the same tag 32 appears at two depths; the row's length, 10 in
             // hex, ends after the first.
             AddReward(*row->mutable_place_reward(), 50, Coins);
             AddReward(*board->mutable_league_reward(), 1, Pack);
         })},
        {"a league result in a league that the enumeration does not name", "08 09 10 03 18 C8 01",
         Build<LeaderboardRewardData>([](LeaderboardRewardData& m) {
             // The cast puts a number without an enumerator into the field. It is written like any
             // other enumeration value, here 08 09.
             m.set_league(static_cast<LeaderboardLeagueType>(9));
             m.set_place(3);
             m.set_score(200);
         })},
        {"the client configuration carries the league, walk-of-fame, referral and hall records at 15, 17, 37 "
         "and 40",
         "7A 02 28 01 8A 01 02 10 01 AA 02 04 08 01 10 03 C2 02 02 30 01",
         Build<ClientConfig>([](ClientConfig& m) {
             // 15 is the highest field number whose tag fits in one byte: 15 * 8 + 2 = 122, or 7A.
             // From 16 on a tag needs two, as 17 shows with 8A 01.
             m.mutable_current_league_info()->set_enabled(true);
             m.mutable_walk_of_fame_config()->set_popup_on_lvl_up(true);
             m.mutable_referral_config()->set_is_enabled(true);
             // A second mutable_ call returns the same record, so both values end up under one tag
             // and one length, AA 02 04.
             m.mutable_referral_config()->set_eligibility_criteria_amount(3);
             m.mutable_bingo_hall_config()->set_is_agent(true);
         })},
        {"a referral track with the major goal and a friend request",
         "1A 07 08 03 10 0A 1A 01 72 20 04 30 01 42 07 0A 01 42 20 0C 28 02 48 01",
         Build<ReferralTrackResponse>([](ReferralTrackResponse& m) {
             ReferralTrackGoalInfo* goal = m.add_goals_info();
             goal->set_goal_stage(major);
             goal->set_goal_target_invites_value(10);
             goal->set_reward_id("r");
             m.set_current_invites_counter(4);
             m.set_has_new_friends(true);
             Friend* request = m.add_friend_requests();
             request->set_display_name("B");
             request->set_level(12);
             request->set_position(2);
             m.set_has_new_friends_opportunities(true);
         })},
        {"an inviter's reward for two invitees, one without a name",
         "0A 06 0A 01 41 1A 01 31 0A 03 1A 01 32 12 02 52 43",
         Build<RefCodeInviterRewardData>([](RefCodeInviterRewardData& m) {
             Friend* named = m.add_invitees();
             named->set_display_name("A");
             named->set_player_id("1");
             // This invitee has no display name, and an empty string is omitted, so the entry
             // shrinks to its id: 0A 03 1A 01 32.
             m.add_invitees()->set_player_id("2");
             m.set_ref_code("RC");
         })},
        {"the inviter-info request is zero bytes", "", Build<InviterInfoRequest>([](InviterInfoRequest&) {})},
        {"the inviter report", "0A 01 69 10 01", Build<AssignInviterRequest>([](AssignInviterRequest& m) {
             m.set_inviter_player_id("i");
             m.set_is_unique_player(true);
         })},
        {"a friends-leaderboard window from 50 to 99", "08 32 10 63",
         Build<FriendsLeaderboardRequest>([](FriendsLeaderboardRequest& m) {
             m.set_start_position(50);
             m.set_end_position(99);
         })},
        {"a friends-leaderboard window with the player's own entry",
         "0A 05 1A 01 70 28 01 10 78 1A 05 1A 01 70 28 01",
         Build<FriendsLeaderboardResponse>([](FriendsLeaderboardResponse& m) {
             Friend* self = m.add_friends();
             self->set_player_id("p");
             self->set_position(1);
             m.set_number_of_all_friends(120);
             *m.mutable_self_player() = *self;
         })},
        {"a friend request sent from the chat", "0A 03 62 6F 74 10 05",
         Build<UpdateFriendshipStatusRequest>([](UpdateFriendshipStatusRequest& m) {
             m.set_player_id("bot");
             m.set_operation(add_from_chat);
         })},
        {"a pending friendship", "08 02",
         Build<FriendshipStatusResponse>([](FriendshipStatusResponse& m) { m.set_status(pending); })},
        {"no friendship is the status at its default", "",
         Build<FriendshipStatusResponse>([](FriendshipStatusResponse& m) { m.set_status(absent); })},
    };
}

TEST(LiveOpsGoldenEncodingTests, HandBuiltEncodingsDecodeToTheirFieldsAndEncodeBackByteForByte) {
    Testing::ExpectCanonical(CanonicalGoldens());
}

// A row has a fourth part here: the input bytes come second, the expected message third and the
// bytes of a fresh encoding last. Input and output differ in every row but the one that follows an
// unknown field into a league row.
std::vector<NonCanonical> NonCanonicalGoldens() {
    return {
        {"of two event members on the wire the last one wins", "A2 06 02 08 01 AA 06 02 10 02",
         Build<TovakEvent>([](TovakEvent& m) { m.mutable_staged_data()->set_stage_number(2); }),
         "AA 06 02 10 02"},
        {"an unpacked multiplier list reads as the packed one", "08 01 08 02",
         Build<GoldenBallGameConfig>([](GoldenBallGameConfig& m) {
             // The input repeats tag 08 (field 1, varint) for each element. The parser accepts
             // this for a packed list, but the encoder writes the single block 0A 02 01 02.
             m.add_multipliers(1);
             m.add_multipliers(2);
         }),
         "0A 02 01 02"},
        {"fields read in any order are written in number order", "18 02 12 01 63 0A 01 70",
         Build<PullTabRowRevealRequest>([](PullTabRowRevealRequest& m) {
             m.set_event_id("p");
             m.set_card_id("c");
             m.set_row_index(2);
         }),
         "0A 01 70 12 01 63 18 02"},
        {"a later events-status member that this client does not know is kept after the known ones",
         "22 03 0A 01 78 0A 00", Build<EventsStatusResponse>([](EventsStatusResponse& m) {
             // The call is made for its side effect: it marks the member as present although
             // nothing is set in it, which is why the output begins with 0A 00.
             m.mutable_partners_event_status();
             // The payload alone is given; tag 22 and length 03 come from the field number and the
             // size. The unknown field arrived first but is written after the known ones.
             Unknown(m).AddLengthDelimited(4, FromHex("0A 01 78"));
         }),
         "0A 00 22 03 0A 01 78"},
        {"an unknown field inside a league row survives inside the board", "0A 05 22 03 B8 01 07",
         Build<LeaderboardResponse>([](LeaderboardResponse& m) {
             LeaderboardItem* row = m.mutable_leaderboard()->add_items();
             // The unknown field is stored with the row, not with the board or the reply, so it is
             // written inside the row again: 23 * 8 = 184 gives the tag B8 01, followed by 07.
             Unknown(*row).AddVarint(23, 7);
         }),
         "0A 05 22 03 B8 01 07"},
    };
}

TEST(LiveOpsGoldenEncodingTests, OtherAcceptedFormsDecodeToTheSameFieldsAndEncodeCanonically) {
    Testing::ExpectNonCanonical(NonCanonicalGoldens());
}

TEST(LiveOpsGoldenEncodingTests, EnumerationNumbersWithoutANameSurviveAndPrintAsNumbers) {
    struct Case {
        std::string name;
        // Held through the base class so that one table can mix message types. The unique_ptr also
        // makes a Case impossible to copy, which rules out filling the vector from a braced list
        // as the tables above do.
        std::unique_ptr<Message> message;
        std::string hex;
        std::string json;
    };
    std::vector<Case> cases;
    auto add = Testing::AddTo(cases);
    // Each number is one past the last named value, here 6 after bingo_quest_event at 5, except
    // for the negative task. Naming a new value in the schema makes its row print a name instead,
    // and the row then needs a higher number.
    add("an event type", std::make_unique<TovakEvent>(), "10 06", R"({"eventType":6})");
    add("a task", std::make_unique<BasicEventData>(), "08 0C", R"({"task":12})");
    add("a negative task", std::make_unique<BasicEventData>(), "08 FF FF FF FF FF FF FF FF FF 01",
        R"({"task":-1})");
    add("a card rarity", std::make_unique<PullTabCard>(), "10 03", R"({"cardRarity":3})");
    add("a hall milestone type", std::make_unique<BingoHallUnclaimedRewardData>(), "08 02",
        R"({"milestoneType":2})");
    add("a partners operation", std::make_unique<UpdatePartnersStatusRequest>(), "10 04",
        R"({"operation":4})");
    add("a league", std::make_unique<Leaderboard>(), "08 08", R"({"league":8})");
    add("a track goal stage", std::make_unique<ReferralTrackRewardData>(), "08 04", R"({"goalStage":4})");
    add("a friendship operation", std::make_unique<UpdateFriendshipStatusRequest>(), "10 06",
        R"({"operation":6})");
    add("a friendship status", std::make_unique<FriendshipStatusResponse>(), "08 03", R"({"status":3})");
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed parse ends the whole test here, since the checks below would have no decoded
        // value to look at. Those use EXPECT, so one wrong case does not hide the next.
        ASSERT_TRUE(Parse(FromHex(c.hex), *c.message));
        EXPECT_EQ(ToHex(Encode(*c.message)), c.hex);
        // The number must be printed without quotes; a quoted value would stand for a name.
        EXPECT_EQ(ToJson(*c.message), c.json);
        // The number is the field's value, not an unknown field.
        EXPECT_TRUE(c.message->GetReflection()->GetUnknownFields(*c.message).empty());
    }
}

TEST(LiveOpsGoldenEncodingTests, KnownEnumerationValuesPrintByTheirSchemaNames) {
    TovakEvent event;
    event.set_event_type(bingo_quest_event);
    // The task takes the player event item_collection, whose name is close to the event type
    // item_collection_event. They belong to different enumerations, and the JSON below must show
    // the shorter one.
    event.mutable_bingo_quest_data()->mutable_staged_data()->mutable_event_data()->set_task(item_collection);
    EXPECT_EQ(
        ToJson(event),
        R"({"eventType":"bingo_quest_event","bingoQuestData":{"stagedData":{"eventData":{"task":"item_collection"}}}})");

    PullTabCardPurchaseRequest purchase;
    purchase.set_rarity(PullTabCardRarityRare);
    EXPECT_EQ(ToJson(purchase), R"({"rarity":"PullTabCardRarityRare"})");
}

TEST(LiveOpsGoldenEncodingTests, TruncatedOrCorruptBytesFailWithAnErrorAndLeaveTheMessageCleared) {
    std::vector<Testing::Refused> cases;
    auto add = Testing::AddTo(cases);
    // The member claims five bytes and two follow.
    add("an event member cut short", std::make_unique<TovakEvent>(), "A2 06 05 08 01");
    add("a packed multiplier list cut short", std::make_unique<GoldenBallGameConfig>(), "0A 03 01 02");
    // The card's own length, 3, fits the input. The fault lies one level down, where the id claims
    // five bytes and the card has one left.
    add("a card whose id runs past its message", std::make_unique<PullTabEventResponse>(), "2A 03 0A 05 63");
    // C3 opens a two-byte UTF-8 sequence and needs a second byte from 80 to BF; 28 is outside that
    // range. The lengths are all correct, so only the check of the text can refuse this input.
    add("an event id that is not UTF-8", std::make_unique<EventsResponse>(), "0A 04 0A 02 C3 28");
    add("a board that ends after a tag", std::make_unique<LeaderboardResponse>(), "0A 01 08");
    // A varint may have at most ten bytes. The negative task in the test above uses exactly ten
    // and is accepted; one more makes it malformed.
    add("a friend count of eleven varint bytes", std::make_unique<FriendsLeaderboardResponse>(),
        "10 FF FF FF FF FF FF FF FF FF FF 01");
    // 2F is 5 * 8 + 7: the field number is a known one, but wire type 7 is undefined, so a parser
    // can't know how many bytes to skip.
    add("wire type 7 in a spin's reply", std::make_unique<PartnersPlayGameResponse>(), "2F 00");
    // 0C is field 1 with wire type 4, the end of a group that was never opened.
    add("a group end without its start in a referral track", std::make_unique<ReferralTrackResponse>(), "0C");
    add("a truncated reward id list", std::make_unique<PartnersPlayGameResponse>(), "2A 02 61");
    // The status claims five bytes and four are there, the last of them a tag, 18, without its
    // value.
    add("a pull-tab status cut inside the events status", std::make_unique<EventsStatusResponse>(),
        "1A 05 0A 01 70 18");
    Testing::ExpectRefused(cases);
}

}  // namespace
}  // namespace Tovak::Api
