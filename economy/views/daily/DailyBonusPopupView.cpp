/*
 * Repaints the reward pop-up's payout whenever the daily bonus service announces new data, from
 * the view's start to its destruction.
 */
#include "economy/views/daily/DailyBonusPopupView.h"

#include <vector>

#include "protocol/IDailyBonusData.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views {

void DailyBonusPopupView::OnStart() {
    BonusRewardPopUpView::OnStart();
    if (_dailyBonusService) {
        *dataChanged_ = _dailyBonusService->DataChanged().Connect(
            [this](const Api::IDailyBonusData& data, bool collected) { UpdateState(data, collected); });
    }
}

void DailyBonusPopupView::OnDestroy() {
    // Disconnected before the base class is torn down, since the handler holds this.
    dataChanged_->Disconnect();
    BonusRewardPopUpView::OnDestroy();
}

void DailyBonusPopupView::UpdateState(const Api::IDailyBonusData& data, bool) {
    SetPayout(std::vector<Api::RewardItem>(data.Reward().begin(), data.Reward().end()));
}

}  // namespace Tovak::Application::Views
