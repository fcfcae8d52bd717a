#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tovak::Api {
class BonusReward;
class RewardItem;
class PartnersCollab;
class PartnersEventResponse;
class PartnersMilestone;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// The figures the hub's slots and completion effect show, from the server's event. Pure; main thread only.
namespace PartnersHubRules {

// The partner score the player has last seen, by collab id.
using SeenScore = std::function<int(const std::string&)>;

// A slot's progress towards its next milestone: the first, in list order, whose requirement exceeds the
// shown total. Without one every milestone is reached (also for a collab without milestones).
struct SlotProgress {
    const Api::PartnersMilestone* next = nullptr;
    int value = 0;
    int maximum = 0;
    bool Completed() const { return next == nullptr; }
};

bool HasPartner(const Api::PartnersCollab& collab);
// The player's points and the partner's as last seen.
int ShownTotal(const Api::PartnersCollab& collab, const SeenScore& seen);
SlotProgress Progress(const Api::PartnersCollab& collab, int shownTotal);
// The completion effect: every milestone of every collab strictly below its shown total (a total equal to
// the last requirement does not count) and as many collabs as slots.
bool ShowsCompletion(const Api::PartnersEventResponse& event, const SeenScore& seen, int slots);
// The milestones' reward ids that wait to be collected: every collab's, or with onlyCompleted only the
// complete collabs whose final partner score the player has seen. Ids without a pending reward are skipped.
using PendingLookup = std::function<std::shared_ptr<const Api::BonusReward>(const std::string&)>;
std::vector<std::shared_ptr<const Api::BonusReward>> PendingRewards(const Api::PartnersEventResponse& event,
                                                                    const SeenScore& seen, bool onlyCompleted,
                                                                    const PendingLookup& pending);
// The rewards' payouts summed per item id, in the order each id first comes.
std::vector<Api::RewardItem> SummedPayout(
    const std::vector<std::shared_ptr<const Api::BonusReward>>& rewards);
// The slot a collab goes to, or -1 (logged) for a position outside the slots.
int SlotOf(const Api::PartnersCollab& collab, int slots);

}  // namespace PartnersHubRules
}  // namespace Tovak::Application::Views
