#pragma once

#include <vector>

#include "slots/contracts/solo/SoloSlotTypes.h"

namespace Tovak::Slots {

// A solo game's paylines as its spin flow draws them; the solo lines view implements it.
class ISoloLinesView {
public:
    virtual ~ISoloLinesView() = default;

    virtual void Prepare(int linesCount) = 0;
    // Draws the line through the cells in colour number paylineIndex.
    virtual void DrawLine(int paylineIndex, const std::vector<SlotCell>& cells) = 0;
    virtual void RemoveAllLines() = 0;
};

}  // namespace Tovak::Slots
