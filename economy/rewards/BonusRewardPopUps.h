#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/rewards/RewardPopUps.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"

namespace Tovak::Api {
class BonusReward;
}  // namespace Tovak::Api

namespace Tovak::Application {

// What the reward hub hands the dispatch: its claims of a reward on the server and its pending rewards.
// What the hub does after a claim (fetching again, chained pop-ups) stays the hub's.
struct RewardHubActions {
    using CollectAction = Framework::IOverlayPopUpViewModel::CollectAction;

    // The claim of the reward (CollectBonusReward), or of an event's rewards together.
    std::function<CollectAction(const Api::BonusReward&)> claim;
    // The level-up claim (CollectLevelUpReward).
    std::function<CollectAction(const Api::BonusReward&)> claimLevelUp;
    // A wild egg's whole exchange (its command), which has no collect step.
    std::function<Rx::Observable<Rx::Unit>(const Api::BonusReward&)> wildEgg;
    // The pending reward of the id; none when it is not pending.
    std::function<const Api::BonusReward*(const std::string& rewardId)> findPending;
    // Around a reward's moments pack pop-ups: before them the album when none is loaded, after them a fetch
    // and the pending moments rewards. Unset: nothing.
    std::function<Rx::Observable<Rx::Unit>()> beforePacks;
    std::function<Rx::Observable<Rx::Unit>()> afterPacks;
};

// The pop-up that serves the reward's type, with its collect action, then one moments pack pop-up per pack
// of the reward (only the last carries the collect action): the album first, then all of them asked for at
// once so that no other chain's pop-up comes between them, then the hub's follow-up. A type without a
// pop-up, or outside the table, shows nothing and collects nothing: the stream completes at once.
Rx::Observable<Rx::Unit> ShowBonusRewardPopUp(const RewardPopUps& popUps, const Api::BonusReward& reward,
                                              const RewardHubActions& hub);

// A reward's pop-up step and its pack pop-ups' steps: the hub's step before the packs, all of them asked for
// at once, then the hub's step after them.
Rx::Observable<Rx::Unit> ShowWithPacks(std::vector<Rx::Observable<Rx::Unit>> steps, const RewardHubActions& hub);

}  // namespace Tovak::Application
