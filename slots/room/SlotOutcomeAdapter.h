#pragma once

#include <optional>
#include <vector>

#include "slots/contracts/ISlotOutcome.h"

namespace Tovak::Api {
class SlotRoomOutcome;
}  // namespace Tovak::Api

namespace Tovak::SlotClient {

// One wire outcome of a room spin as the engine reads it, its values copied when made: the payline's index
// (0 without a payline) and cells (none without one), the combination, the free spins and the type.
class SlotOutcomeAdapter final : public ISlotOutcome {
public:
    explicit SlotOutcomeAdapter(const Api::SlotRoomOutcome& outcome);

    int Multiplier() const override { return multiplier_; }
    int PaylineIndex() const override { return paylineIndex_; }
    const std::optional<std::vector<SlotCell>>& Payline() const override { return payline_; }
    const std::vector<SlotCell>& Combination() const override { return combination_; }
    int FreeSpins() const override { return freeSpins_; }
    SlotClient::SlotOutcomeType SlotOutcomeType() const override { return type_; }

private:
    int multiplier_ = 0;
    int paylineIndex_ = 0;
    std::optional<std::vector<SlotCell>> payline_;
    std::vector<SlotCell> combination_;
    int freeSpins_ = 0;
    SlotClient::SlotOutcomeType type_ = SlotClient::SlotOutcomeType::Regular;
};

}  // namespace Tovak::SlotClient
