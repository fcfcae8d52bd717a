#include "partners/views/popups/PartnersPopUpViews.h"

#include <string>

#include "partners/views/PartnersKit.h"
#include "protocol/common.pb.h"

namespace Tovak::Application::Views {

void PartnersEventFinishedPopupView::SetData(const Api::BonusReward& bonusReward) {
    if (_payoutText) {
        _payoutText->SetText(PartnersKit::PayoutText(bonusReward.payout()));
    }
}

}  // namespace Tovak::Application::Views
