#include "slots/orchard/views/BonusPayoutView.h"

#include "protocol/common/SlotRoomBonusRoundCardDetails.pb.h"
#include "slots/contracts/ISlotViewModel.h"

namespace Tovak::SlotClient {

void BonusPayoutView::UpdatePayout() {
    const auto card = _slotViewModel ? _slotViewModel->BonusRoundCardDetails() : nullptr;
    _score = card != nullptr ? card->final_score() : 0;
    if (!_payoutText) {
        return;
    }
    if (_payoutAnimationDuration > 0) {
        AnimatePayoutFromZero(_score);
    } else {
        SetPayout(_score);
    }
}

}  // namespace Tovak::SlotClient
