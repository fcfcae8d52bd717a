/*
 * Builds the pop-up chain of one wild egg and collects the egg with the player's pick. Execute
 * keeps a copy of the reward and strings together the arrival pop-up, the selection pop-up and the
 * showing of the opened egg's rewards. The selection's handler runs OnItemSelectedAsync, which
 * reads that kept copy, collects it and fetches the rewards again, so the last step has fresh
 * rewards to show. Init must come before Execute, as both methods use the view models it stores.
 */
#include "economy/rewards/WildEggRewardCommand.h"

#include <exception>
#include <utility>

#include "framework/logging/Log.h"
#include "platform/tasks/ToObservable.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CollectionItem.pb.h"

namespace Tovak::Application {

void WildEggRewardCommand::Init(std::shared_ptr<ICollectionsPopUps> collectionsPopUps,
                                std::shared_ptr<IRewardViewModel> rewardViewModel,
                                std::shared_ptr<Framework::ITransparentLoadingScreenService> loading) {
    _collectionsPopUps = std::move(collectionsPopUps);
    _rewardViewModel = std::move(rewardViewModel);
    _transparentLoadingScreenViewModel = std::move(loading);
}

Rx::Observable<Rx::Unit> WildEggRewardCommand::Execute(const Api::BonusReward& reward) {
    // Copied because the chain and the pick run after this call has returned, when the caller's
    // reference may be gone.
    _wildEggReward = std::make_shared<const Api::BonusReward>(reward);
    const Api::CollectionItemRarity rarity = reward.wild_egg_reward_data().rarity();
    // The chain and the selection's handler hold the command for as long as they need it.
    const std::shared_ptr<WildEggRewardCommand> self = shared_from_this();
    // The arrival pop-up is asked for at once; Defer puts off each later call until the chain
    // subscribes to that step.
    return _collectionsPopUps->ShowWildEggReceivingPopup(reward)
        .ContinueWith(Rx::Observable<>::Defer([self, rarity] {
            return self->_collectionsPopUps->ShowWildEggSelectionPopup(
                rarity, [self](const std::string& collectionId, const Api::CollectionItem& item) {
                    // The item's id is copied here, since the task must not rely on the handler's
                    // reference parameters.
                    return Tasks::ToObservable([self, collectionId, itemId = item.collection_item_id()] {
                               return self->OnItemSelectedAsync(collectionId, itemId, {});
                           })
                        .Select([](bool) { return Rx::Unit{}; });
                });
        }))
        .ContinueWith(Rx::Observable<>::Defer(
            [self] { return self->_rewardViewModel->ShowPendingWildEggOpenedReward(); }));
}

Tasks::Task<bool> WildEggRewardCommand::OnItemSelectedAsync(std::string collectionId,
                                                            std::string collectionItemId,
                                                            Tasks::CancellationToken token) {
    Api::CollectRewardsRequest request;
    request.mutable_wild_egg_reward()->set_collection_id(collectionId);
    request.mutable_wild_egg_reward()->set_collection_item_id(collectionItemId);
    _transparentLoadingScreenViewModel->SetLoadingScreenActive(true);
    // Before any Execute there is no egg, and an empty reward is passed on rather than a null one.
    auto reward = _wildEggReward != nullptr ? _wildEggReward : std::make_shared<const Api::BonusReward>();
    const Tasks::Outcome<> collected =
        co_await Tasks::Try(Tasks::ToTask(_rewardViewModel->CollectBonusReward(reward, &request), token));
    // Starts as the collection's outcome, so a failed collection skips the fetch and its error is
    // the one logged below.
    Tasks::Outcome<> fetched = collected;
    if (collected.Succeeded()) {
        fetched = co_await Tasks::Try(Tasks::ToTask(_rewardViewModel->FetchRewards(), token));
    }
    // Try turns a failure into an outcome instead of throwing, so this line is reached after a
    // failed request too and the loading screen doesn't stay up.
    _transparentLoadingScreenViewModel->SetLoadingScreenActive(false);
    if (!fetched.Succeeded()) {
        Framework::Log::Error(fetched.Error());
    }
    co_return true;
}

}  // namespace Tovak::Application
