#pragma once

#include <memory>
#include <string>

#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Tovak::Api {
class BonusReward;
}  // namespace Tovak::Api

namespace Tovak::Application {

// One wild egg's exchange: the egg shown arriving, the player's pick of a collection item of its rarity,
// the reward collected at the server with that pick, then the egg-opening rewards the server made of it.
// Closing the selection without a pick collects nothing and the chain goes on.
class WildEggRewardCommand : public std::enable_shared_from_this<WildEggRewardCommand> {
public:
    void Init(std::shared_ptr<ICollectionsPopUps> collectionsPopUps,
              std::shared_ptr<IRewardViewModel> rewardViewModel,
              std::shared_ptr<Framework::ITransparentLoadingScreenService> transparentLoadingScreenViewModel);

    // The reward's chain, which holds the command; it has no collect step of its own. The command must be
    // held by a shared pointer.
    Rx::Observable<Rx::Unit> Execute(const Api::BonusReward& reward);
    // Collects the reward with the pick and fetches the rewards again, the loading screen shown meanwhile;
    // yields true however that ends (a failure or a cancellation is logged).
    Tasks::Task<bool> OnItemSelectedAsync(std::string collectionId, std::string collectionItemId,
                                          Tasks::CancellationToken token);

private:
    // The egg of the last Execute, shared with the collect call (it is never changed in place).
    std::shared_ptr<const Api::BonusReward> _wildEggReward;
    std::shared_ptr<ICollectionsPopUps> _collectionsPopUps;
    std::shared_ptr<IRewardViewModel> _rewardViewModel;
    std::shared_ptr<Framework::ITransparentLoadingScreenService> _transparentLoadingScreenViewModel;
};

}  // namespace Tovak::Application
