#pragma once

#include <optional>
#include <vector>

#include "slots/contracts/SlotCell.h"
#include "slots/contracts/SlotGameState.h"

namespace Tovak::SlotClient {

// One winning outcome of a spin; the line win is the bet per line × Multiplier.
class ISlotOutcome {
public:
    virtual ~ISlotOutcome() = default;

    virtual int Multiplier() const = 0;
    virtual int PaylineIndex() const = 0;
    // The cells of the payline that won; none when the outcome has no payline.
    virtual const std::optional<std::vector<SlotCell>>& Payline() const = 0;
    // The cells whose symbols form the win.
    virtual const std::vector<SlotCell>& Combination() const = 0;
    virtual int FreeSpins() const = 0;
    virtual SlotClient::SlotOutcomeType SlotOutcomeType() const = 0;
};

// An outcome whose members are set directly.
class SlotOutcome final : public ISlotOutcome {
public:
    int Multiplier() const override { return multiplier; }
    int PaylineIndex() const override { return paylineIndex; }
    const std::optional<std::vector<SlotCell>>& Payline() const override { return payline; }
    const std::vector<SlotCell>& Combination() const override { return combination; }
    int FreeSpins() const override { return freeSpins; }
    SlotClient::SlotOutcomeType SlotOutcomeType() const override { return type; }

    int multiplier = 0;
    int paylineIndex = 0;
    std::optional<std::vector<SlotCell>> payline;
    std::vector<SlotCell> combination;
    int freeSpins = 0;
    SlotClient::SlotOutcomeType type = SlotClient::SlotOutcomeType::Regular;
};

}  // namespace Tovak::SlotClient
