/*
 * Pairs the generated descriptor of each listed live-ops enumeration with its value names and
 * passes the whole table to a shared checker. A value that is added, renamed or moved in the
 * schema needs the same change in its row here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "protocol/api.pb.h"
#include "protocol/tests/EncodingCases.h"

// The live-ops enumerations with every value name and number: the names are also wire text (the
// JSON form), so each is spelled as the server spells it.

namespace Tovak::Api {
namespace {

TEST(LiveOpsEnumerationTests, EveryValueCarriesItsWireNameAndNumber) {
    // A row gives names without numbers, so their order matters. It agrees with the numbers seen
    // in the golden encodings: purchase_card stands fourth in its list and travels as 3, and
    // league_gold stands fifth and travels as 4. A new name therefore belongs at the place its
    // number gives it, counted from zero.
    const std::vector<Testing::Enumeration> enumerations = {
        {EventType_descriptor(),
         {"no_event", "basic_event", "staged_event", "item_collection_event", "animal_quest_event",
          "bingo_quest_event"}},
        {PlayerEvent_descriptor(),
         {"player_no_event", "win_bingo", "send_gift", "purchase_card", "play_round", "grand_slam",
          "play_power_ups", "cell_daub", "round_join", "player_level_up", "item_collection",
          "animal_quest_collection"}},
        {PullTabCardRarity_descriptor(),
         {"PullTabCardRarityCommon", "PullTabCardRarityRare", "PullTabCardRarityGold"}},
        {BingoHallMilestoneType_descriptor(), {"install", "rounds_played"}},
        {PartnersOperation_descriptor(),
         {"invite_from_suggestion", "dismiss_from_suggestion", "accept_from_request", "deny_from_request"}},
        {LeaderboardLeagueType_descriptor(),
         {"league_none", "league_tin", "league_bronze", "league_silver", "league_gold", "league_diamond",
          "league_master", "league_baller"}},
        {ReferralTrackGoalStage_descriptor(), {"mini_0", "mini_1", "mini_2", "major"}},
        {FriendshipOperation_descriptor(),
         {"add_from_suggestion", "hide_suggestion", "remove", "accept_request", "deny_request",
          "add_from_chat"}},
        {FriendshipStatus_descriptor(), {"absent", "accepted", "pending"}},
    };
    Testing::ExpectEnumerationValues(enumerations);
}

}  // namespace
}  // namespace Tovak::Api
