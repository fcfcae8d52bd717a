#pragma once

#include <cstdint>

#include "platform/di/Declarations.h"
#include "slots/room/views/PayoutView.h"

namespace Tovak::SlotClient {

// The bonus round's score inside the reward fanfare: the card's final score from the room model (0 without
// a card) as the fanfare opens, counted up from zero when its count-up time is above 0; no running amount.
// Collect flies the score shown, also once the round has closed and the model let go of the card.
class BonusPayoutView final : public PayoutView {
public:
    using Level = Di::Level<BonusPayoutView, PayoutView>;

protected:
    void SubscribeForRollingPayoutUpdate() override {}
    void UpdatePayout() override;
    std::int64_t CollectAmount() const override { return _score; }

private:
    std::int64_t _score = 0;
};

}  // namespace Tovak::SlotClient
