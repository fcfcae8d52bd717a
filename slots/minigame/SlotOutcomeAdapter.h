#pragma once

#include <optional>
#include <vector>

#include "slots/contracts/solo/ISlotOutcome.h"

namespace Tovak::Api {
class SlotOutcome;
}  // namespace Tovak::Api

namespace Tovak::Application {

// A solo slot spin's wire outcome as the engine reads it: cells as (reel, row) pairs, the payline's index 0
// and no cells without a payline.
class SlotOutcomeAdapter final : public Slots::ISlotOutcome {
public:
    explicit SlotOutcomeAdapter(const Api::SlotOutcome& outcome);

    int Multiplier() const override { return multiplier_; }
    int PaylineIndex() const override { return paylineIndex_; }
    const std::optional<std::vector<Slots::SlotCell>>& Payline() const override { return payline_; }
    const std::vector<Slots::SlotCell>& Combination() const override { return combination_; }
    int FreeSpins() const override { return freeSpins_; }
    Slots::SlotOutcomeType SlotOutcomeType() const override { return type_; }

private:
    int multiplier_ = 0;
    int paylineIndex_ = 0;
    std::optional<std::vector<Slots::SlotCell>> payline_;
    std::vector<Slots::SlotCell> combination_;
    int freeSpins_ = 0;
    Slots::SlotOutcomeType type_ = Slots::SlotOutcomeType::Regular;
};

}  // namespace Tovak::Application
