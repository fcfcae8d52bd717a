/*
 * Works out what the hub shows for an event without touching the scene: each collab's slot and
 * progress, whether the event's completion is due, and which rewards are pending. Totals add the
 * seen part of the partner's score to the collected points, so unseen partner points don't move
 * the progress. Rewards found by PendingRewards can go to SummedPayout, which merges them by item.
 */
#include "partners/views/hub/PartnersHubRules.h"

#include <algorithm>

#include "framework/logging/Log.h"
#include "partners/PartnersUtils.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application::Views::PartnersHubRules {

// Partner info with an empty player id still counts as no partner.
bool HasPartner(const Api::PartnersCollab& collab) {
    return collab.has_base_partner_info() && !collab.base_partner_info().player_id().empty();
}

// Without a callback nothing counts as seen: 3000 collected and 500 seen give 3500, or 3000 with
// no callback.
int ShownTotal(const Api::PartnersCollab& collab, const SeenScore& seen) {
    return collab.collected_points() + (seen ? seen(collab.collab_id()) : 0);
}

// Takes the first milestone above the total, so the milestones must be in ascending order of
// points. With 2500, 5000 and 7500, a total of 6000 gives 1000 of 2500; a total of exactly 5000
// has reached the second and gives 0 of 2500.
SlotProgress Progress(const Api::PartnersCollab& collab, int shownTotal) {
    SlotProgress progress;
    int previous = 0;
    for (const Api::PartnersMilestone& milestone : collab.milestones()) {
        if (milestone.required_points() > shownTotal) {
            // Points into the collab passed in, which has to outlive the use of next.
            progress.next = &milestone;
            progress.maximum = milestone.required_points() - previous;
            progress.value = shownTotal - previous;
            return progress;
        }
        previous = milestone.required_points();
    }
    // An empty list leaves next unset just as a finished one does; the warning tells the two
    // apart.
    if (collab.milestones().empty()) {
        Framework::Log::Warn("Partners collab " + collab.collab_id() +
                             " has no milestones; shown as reached");
    }
    return progress;
}

bool ShowsCompletion(const Api::PartnersEventResponse& event, const SeenScore& seen, int slots) {
    // The number of collabs has to match the slots exactly before any score is looked at.
    if (event.collabs_size() != slots) {
        return false;
    }
    for (const Api::PartnersCollab& collab : event.collabs()) {
        const int total = ShownTotal(collab, seen);
        for (const Api::PartnersMilestone& milestone : collab.milestones()) {
            if (milestone.required_points() >= total) {
                return false;
            }
        }
    }
    return true;
}

// Callers must check for -1 before indexing; with 4 slots, positions 0 to 3 pass.
int SlotOf(const Api::PartnersCollab& collab, int slots) {
    const int index = collab.position_index();
    if (index < 0 || index >= slots) {
        Framework::Log::Error("Partners collab " + collab.collab_id() + " has position_index " +
                              std::to_string(index) + " outside the " + std::to_string(slots) +
                              " slots; not shown");
        return -1;
    }
    return index;
}

std::vector<std::shared_ptr<const Api::BonusReward>> PendingRewards(const Api::PartnersEventResponse& event,
                                                                    const SeenScore& seen, bool onlyCompleted,
                                                                    const PendingLookup& pending) {
    std::vector<std::shared_ptr<const Api::BonusReward>> rewards;
    for (const Api::PartnersCollab& collab : event.collabs()) {
        // With onlyCompleted, a completed collab is still held back until the seen score equals
        // the partner's points.
        if (onlyCompleted && !(PartnersUtils::IsCompleted(collab) &&
                               (seen ? seen(collab.collab_id()) : 0) == collab.partner_collected_points())) {
            continue;
        }
        for (const Api::PartnersMilestone& milestone : collab.milestones()) {
            if (milestone.reward_id().empty()) {
                continue;
            }
            // A null from the lookup means there is nothing to collect for this milestone, so the
            // result holds no null entries.
            if (std::shared_ptr<const Api::BonusReward> reward = pending(milestone.reward_id())) {
                rewards.push_back(std::move(reward));
            }
        }
    }
    return rewards;
}

// Items keep the order of their first appearance: 100 of A, 5 of B, then 50 of A give 150 of A and
// 5 of B. The rewards must not be null, as each is dereferenced.
std::vector<Api::RewardItem> SummedPayout(
    const std::vector<std::shared_ptr<const Api::BonusReward>>& rewards) {
    std::vector<Api::RewardItem> summed;
    for (const std::shared_ptr<const Api::BonusReward>& reward : rewards) {
        for (const Api::RewardItem& item : reward->payout()) {
            auto same = std::find_if(summed.begin(), summed.end(), [&item](const Api::RewardItem& known) {
                return known.item_id() == item.item_id();
            });
            if (same == summed.end()) {
                // The first item is copied whole, so everything but the amount comes from it.
                summed.push_back(item);
            } else {
                same->set_amount(same->amount() + item.amount());
            }
        }
    }
    return summed;
}

}  // namespace Tovak::Application::Views::PartnersHubRules
