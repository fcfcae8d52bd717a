/*
 * Builds one fixed golden ball event reply in memory, with only the payout amounts left to the
 * caller's draw function. The board and track values come from literal tables, and each payout
 * goes through one small helper. Lists are appended to and not cleared first, so the event has to
 * arrive with them empty.
 */
#include "liveops/contracts/GoldenBallCannedEvent.h"

#include "protocol/api/GoldenBallEventResponse.pb.h"
#include "protocol/common/GoldenBallBumper.pb.h"
#include "protocol/common/GoldenBallMilestone.pb.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::GoldenBallCannedEvent {
namespace {

void SetItem(Api::RewardItem& item, Api::ItemId id, int amount) {
    item.set_item_id(id);
    item.set_amount(amount);
}

}  // namespace

void Fill(Api::GoldenBallEventResponse& event, const Draw& draw) {
    event.set_level_design("main");
    Api::GoldenBallGameConfig& config = *event.mutable_game_config();
    for (const int multiplier : {1, 2, 3, 5, 10, 25}) {
        config.add_multipliers(multiplier);
    }
    for (const int points : {1, 2, 3, 4, 3, 2, 1}) {
        config.add_holes_points(points);
    }
    struct BumperRow {
        int required;
        int points;
        Api::ItemId item;
    };
    // Columns are required points, starting points and payout item; the loop's bound of 3 has to
    // follow the row count.
    const BumperRow bumpers[] = {
        {10, 0, Api::Coins}, {25, 5, Api::BingoCredits}, {25, 0, Api::SingleDaubBooster}};
    for (int index = 0; index < 3; ++index) {
        Api::GoldenBallBumper& bumper = *event.add_bumpers();
        bumper.set_index(index);
        bumper.set_required_points(bumpers[index].required);
        bumper.set_points(bumpers[index].points);
        SetItem(*bumper.mutable_payout(), bumpers[index].item, draw(1, 99));
    }
    const int required[] = {100, 200, 400, 800, 1600};
    for (int index = 0; index < 5; ++index) {
        Api::GoldenBallMilestone& milestone = *event.add_milestones();
        milestone.set_milestone_index(index);
        milestone.set_required_points(required[index]);
        // The first two milestones draw up to 99, the later ones up to 24.
        const int most = index < 2 ? 99 : 24;
        // The last milestone pays all three items, drawn in separate statements so the order stays
        // fixed: ten draws per fill, 3 + 4 + 3.
        if (index == 4) {
            SetItem(*milestone.add_payout(), Api::Coins, draw(1, most));
            SetItem(*milestone.add_payout(), Api::BingoCredits, draw(1, most));
            SetItem(*milestone.add_payout(), Api::SingleDaubBooster, draw(1, most));
        } else {
            // Even indexes pay coins, odd ones credits: index 2 gives 1 to 24 coins.
            SetItem(*milestone.add_payout(), index % 2 == 0 ? Api::Coins : Api::BingoCredits, draw(1, most));
        }
    }
}

}  // namespace Tovak::Application::GoldenBallCannedEvent
