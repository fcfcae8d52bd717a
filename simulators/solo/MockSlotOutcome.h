#pragma once

#include <optional>
#include <vector>

#include "slots/contracts/solo/ISlotOutcome.h"

namespace Tovak::Api {
class SlotOutcome;
}  // namespace Tovak::Api

namespace Tovak::Slots {

// A scripted outcome of a solo slot spin whose members are set directly and returned as they are.
class MockSlotOutcome final : public ISlotOutcome {
public:
    // The outcome of a spin response: its multiplier, payline (none without cells), combination, free spins
    // and type.
    static MockSlotOutcome FromWire(const Api::SlotOutcome& outcome);

    int Multiplier() const override { return multiplier; }
    int PaylineIndex() const override { return paylineIndex; }
    const std::optional<std::vector<SlotCell>>& Payline() const override { return payline; }
    const std::vector<SlotCell>& Combination() const override { return combination; }
    int FreeSpins() const override { return freeSpins; }
    Slots::SlotOutcomeType SlotOutcomeType() const override { return type; }

    int multiplier = 0;
    int paylineIndex = 0;
    std::optional<std::vector<SlotCell>> payline;
    std::vector<SlotCell> combination;
    int freeSpins = 0;
    Slots::SlotOutcomeType type = Slots::SlotOutcomeType::Regular;
};

}  // namespace Tovak::Slots
