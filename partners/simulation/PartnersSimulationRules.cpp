/*
 * Makes up the data of the local partners event and applies its wheel and milestone rules. The
 * functions keep no state of their own: the caller owns the event, the wheel and the random
 * source. Draws are taken in sequence, so adding or moving one can change what the same seed gives
 * afterwards.
 */
#include "partners/simulation/PartnersSimulationRules.h"

#include "partners/PartnersTutorialService.h"
#include "partners/PartnersUtils.h"
#include "platform/core/Guid.h"
#include "platform/core/Random.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Mock::PartnersSimulationRules {

// Ten of the twelve fields have weight 1, so each of those wins one draw in ten; the value 10
// stands on three of them and so comes up three times in ten.
std::vector<WheelField> Wheel() {
    return {{2137, 0}, {15, 1}, {10, 1}, {3, 1}, {10, 1},  {5, 1},
            {10, 1},   {4, 1},  {50, 1}, {2, 1}, {300, 0}, {4, 1}};
}

// On the wheel above, r = 7 passes field 0 unchanged, drops by 1 on each of fields 1 to 7 and
// reaches 0, so field 8 with the value 50 wins. A negative weight counts as 0 in both loops; they
// must agree, or r would not match the sum.
std::optional<int> DrawField(const std::vector<WheelField>& wheel, Core::Random& random) {
    int total = 0;
    for (const WheelField& field : wheel) {
        total += field.weight > 0 ? field.weight : 0;
    }
    // Keeps an empty wheel, or one without a positive weight, from asking for a draw out of an
    // empty range.
    if (total <= 0) {
        return std::nullopt;
    }
    int r = random.Next(total);
    for (std::size_t index = 0; index < wheel.size(); ++index) {
        const int weight = wheel[index].weight > 0 ? wheel[index].weight : 0;
        if (r < weight) {
            return static_cast<int>(index);
        }
        r -= weight;
    }
    return std::nullopt;
}

// The reward id doubles as the mark that a milestone was granted, so repeated calls grant nothing
// twice. One jump can grant several: a total of 250 against requirements of 100, 200 and 300 gives
// two new ids.
std::vector<std::string> CheckRewards(Api::PartnersEventResponse& event, Core::Random& random) {
    std::vector<std::string> granted;
    for (Api::PartnersCollab& collab : *event.mutable_collabs()) {
        const int total = Application::PartnersUtils::TotalPointsCollected(collab);
        for (Api::PartnersMilestone& milestone : *collab.mutable_milestones()) {
            if (total >= milestone.required_points() && milestone.reward_id().empty()) {
                milestone.set_reward_id(Core::Guid::NewGuid(random).Text());
                granted.push_back(milestone.reward_id());
            }
        }
    }
    return granted;
}

std::optional<int> FirstFreeCollab(const Api::PartnersEventResponse& event) {
    for (int index = 0; index < event.collabs_size(); ++index) {
        const Api::PartnersCollab& collab = event.collabs(index);
        // Partner info with an empty player id counts as no partner.
        if (!collab.has_base_partner_info() || collab.base_partner_info().player_id().empty()) {
            return index;
        }
    }
    return std::nullopt;
}

Api::PartnersEventResponse MakeEvent(Core::Random& random) {
    Api::PartnersEventResponse event =
        Application::PartnersTutorialService::MakeTutorialEvent(Core::Guid::NewGuid(random).Text());
    Api::Unlockable& frame = *event.add_unlockables();
    frame.set_type(Api::frame);
    frame.set_id(1);
    return event;
}

std::vector<Api::BasePlayerInfo> MakePlayers(int count, const std::string& prefix, Core::Random& random) {
    std::vector<Api::BasePlayerInfo> players;
    for (int index = 0; index < count; ++index) {
        Api::BasePlayerInfo& player = players.emplace_back();
        player.set_player_id(Core::Guid::NewGuid(random).Text());
        // The upper bound is exclusive, so the pictures run from 1 to 8.
        player.set_profile_picture("profile://" + std::to_string(random.Next(1, 9)));
        player.set_display_name(prefix + player.player_id().substr(0, 5));
    }
    return players;
}

std::shared_ptr<Api::BonusReward> MakeGrandPrize(Core::Random& random) {
    auto prize = std::make_shared<Api::BonusReward>();
    prize->set_reward_id(Core::Guid::NewGuid(random).Text());
    prize->set_type(Api::partners_grand_prize);
    const auto add = [&prize, &random](Api::ItemId id, int most) {
        Api::RewardItem& item = *prize->add_payout();
        item.set_item_id(id);
        // The 1 is added because the bound is exclusive: a most of 9 gives 1 to 9, never 0.
        item.set_amount(random.Next(1, most + 1));
    };
    add(Api::EggsPlain, 9);
    add(Api::BingoCredits, 9);
    add(Api::CoinBooster, 19);
    return prize;
}

int DelayMilliseconds(Core::Random& random) {
    return random.Next(100, 1000);
}

}  // namespace Tovak::Mock::PartnersSimulationRules
