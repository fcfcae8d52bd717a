/*
 * Adds to the base fanfare the choice of one jackpot object, made from the payouts at the moment
 * of showing.
 */
#include "slots/room/views/JackpotFanfareView.h"

#include <algorithm>

#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/SlotRoomJackpotBalance.pb.h"
#include "protocol/common/enums.pb.h"
#include "slots/contracts/ISlotViewModel.h"

namespace Tovak::SlotClient {

namespace {

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void JackpotFanfareView::Show() {
    FanfareView::Show();
    // All three are switched off first, so an object left on by an earlier show cannot stay beside
    // the new one, and none shows when no payout matches.
    SetActive(_miniJackpot, false);
    SetActive(_minorJackpot, false);
    SetActive(_majorJackpot, false);
    if (!_slotViewModel) {
        return;
    }
    const auto& payouts = _slotViewModel->JackpotPayouts();
    const auto won = [&](Api::SlotRoomJackpotType type) {
        return std::any_of(payouts.begin(), payouts.end(), [type](const auto& payout) {
            return payout != nullptr && payout->type() == type;
        });
    };
    // Checked from highest to lowest: payouts of mini and major together show only the major
    // object.
    if (won(Api::major_jackpot)) {
        SetActive(_majorJackpot, true);
    } else if (won(Api::minor_jackpot)) {
        SetActive(_minorJackpot, true);
    } else if (won(Api::mini_jackpot)) {
        SetActive(_miniJackpot, true);
    }
}

}  // namespace Tovak::SlotClient
