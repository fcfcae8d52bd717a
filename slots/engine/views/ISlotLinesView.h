#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "slots/contracts/SlotCell.h"

namespace Tovak::Di {
class Instantiator;
}  // namespace Tovak::Di

namespace Tovak::SlotClient {

class ISlotOutcome;

// The payline view as the spin flow drives it.
class ISlotLinesView {
public:
    virtual ~ISlotLinesView() = default;

    virtual void Init(const Di::Instantiator* instantiator, int linesCount) = 0;
    // The lines of all the outcomes.
    virtual void SpawnLines(const std::vector<std::shared_ptr<const ISlotOutcome>>& outcomes) = 0;
    virtual void SpawnLine(int lineIndex, const std::optional<std::vector<SlotCell>>& payline) = 0;
    virtual void DespawnLines() = 0;
};

}  // namespace Tovak::SlotClient
