#pragma once

#include <optional>
#include <vector>

#include "slots/contracts/solo/SoloSlotTypes.h"

namespace Tovak::Slots {

// One winning outcome of a solo slot spin; the spin pays the bet per line × the sum of its outcomes'
// multipliers.
class ISlotOutcome {
public:
    virtual ~ISlotOutcome() = default;

    virtual int Multiplier() const = 0;
    // The line's number; the line is drawn in colour number PaylineIndex.
    virtual int PaylineIndex() const = 0;
    // The cells the payline passes through, left to right; may be missing.
    virtual const std::optional<std::vector<SlotCell>>& Payline() const = 0;
    // The cells whose symbols make up the win (they are animated).
    virtual const std::vector<SlotCell>& Combination() const = 0;
    virtual int FreeSpins() const = 0;
    virtual Slots::SlotOutcomeType SlotOutcomeType() const = 0;
};

}  // namespace Tovak::Slots
