#include "collections/eggs/views/EggRewardShowing.h"

#include <exception>
#include <optional>

#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/logging/Log.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CollectionItemEggRewardData.pb.h"

namespace Tovak::Application::Views {

namespace {

// The rarity of the last catch the egg pop-ups are about to show, in the order they show them; none when no
// pending egg reward names one.
std::optional<Api::CollectionItemRarity> CaughtRarity(const IRewardViewModel& rewards) {
    std::optional<Api::CollectionItemRarity> rarity;
    for (Api::BonusRewardType type :
         {Api::collection_item_egg_reward, Api::collection_item_egg_reward_level_locked}) {
        for (const IRewardViewModel::Reward& reward : rewards.GetBonusRewardsByType(type)) {
            if (reward != nullptr && reward->has_collection_item_egg_reward_data()) {
                rarity = reward->collection_item_egg_reward_data().rarity();
            }
        }
    }
    return rarity;
}

}  // namespace

void ShowEggRewardThenAlbum(const std::shared_ptr<IRewardViewModel>& rewards,
                            const std::shared_ptr<ICollectionsPopUps>& popUps) {
    if (rewards == nullptr) {
        return;
    }
    // Read before the pop-ups collect the rewards: the album comes back on the page of what was caught.
    auto caught = std::make_shared<std::optional<Api::CollectionItemRarity>>();
    (void)rewards->FetchRewards()
        .ContinueWith([rewards, caught](Rx::Unit) {
            *caught = CaughtRarity(*rewards);
            return rewards->ShowPendingEggOpenedReward();
        })
        .ContinueWith([popUps, caught](Rx::Unit) {
            if (popUps == nullptr) {
                return Rx::Observable<>::ReturnUnit();
            }
            return caught->has_value() ? popUps->ShowCollectionsPopupOn(**caught)
                                       : popUps->ShowCollectionsPopup();
        })
        .Subscribe([](Rx::Unit) {}, [](std::exception_ptr error) { Framework::Log::Error(error); });
}

}  // namespace Tovak::Application::Views
