/*
 * Writes the payout as one line of text beside the base pop-up's own handling, and destroys the
 * pop-up's object when its close animation ends.
 */
#include "partners/views/popups/PartnersRewardPopUpView.h"

#include "partners/views/PartnersKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views {

void PartnersRewardPopUpView::SetPayout(const std::vector<Api::RewardItem>& payout) {
    if (_payoutText) {
        _payoutText->SetText(PartnersKit::PayoutText(payout));
    }
    BonusRewardPopUpView::SetPayout(payout);
}

void PartnersRewardPopUpView::OnCloseAnimationFinished() {
    BonusRewardPopUpView::OnCloseAnimationFinished();
    // Runs at once, without the DestroyDelay that PartnersEventCompletedPopup waits.
    Object().Destroy();
}

}  // namespace Tovak::Application::Views
