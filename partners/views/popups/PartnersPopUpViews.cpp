#include "partners/views/popups/PartnersPopUpViews.h"

#include <string>

#include "framework/utils/NumericUtils.h"
#include "protocol/common.pb.h"

namespace Tovak::Application::Views {

void PartnersEventFinishedPopupView::SetData(const Api::BonusReward& bonusReward) {
    std::string text;
    for (const Api::RewardItem& item : bonusReward.payout()) {
        text += (text.empty() ? "" : "  +  ") +
                Framework::NumericUtils::CreditFormat(static_cast<float>(item.amount()));
    }
    if (_payoutText) {
        _payoutText->SetText(text);
    }
}

}  // namespace Tovak::Application::Views
