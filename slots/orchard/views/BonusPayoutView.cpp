/*
 * Takes the bonus card's final score, keeps it as the amount to collect and shows it, at once or
 * counted up from zero.
 */
#include "slots/orchard/views/BonusPayoutView.h"

#include "protocol/common/SlotRoomBonusRoundCardDetails.pb.h"
#include "protocol/common/SlotRoomBonusRoundState.pb.h"
#include "protocol/common/SlotRoomBonusRoundTopPlayer.pb.h"
#include "protocol/common/SlotRoomCollectionItem.pb.h"
#include "protocol/common/SlotRoomJackpotBalance.pb.h"
#include "protocol/common/SlotRoomPayRule.pb.h"
#include "protocol/common/SlotRoomPayline.pb.h"
#include "slots/contracts/ISlotViewModel.h"

namespace Tovak::SlotClient {

void BonusPayoutView::UpdatePayout() {
    const auto card = _slotViewModel ? _slotViewModel->BonusRoundCardDetails() : nullptr;
    // Stored before the text check, so CollectAmount has the score even when there is no text to
    // show it.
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
