/*
 * Hands the store item's own payout to the reward view; when either of the two is missing, the
 * call changes nothing and the view keeps what it showed.
 */
#include "economy/views/daily/PremiumBoostCongratsPopupView.h"

#include "economy/contracts/IStoreItem.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/Unlockable.pb.h"

namespace Tovak::Application::Views {

void PremiumBoostCongratsPopupView::SetData(std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                                            const std::vector<Framework::InventoryItem>&) {
    if (_rewardView && storeItem) {
        _rewardView->SetPayout(storeItem->GetPayout());
    }
}

}  // namespace Tovak::Application::Views
