#pragma once

#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "slots/solo/ISoloLinesView.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Slots {

// A solo game's paylines over its reel window, drawn in the view's own layout units: a bar from cell to
// cell and a dot on each cell, in the colour of the payline's number.
class SlotLinesView final : public Engine::Component, public ISoloLinesView {
public:
    // Set in the template: the centre of reel 0's top visible row, the steps to the next reel and row.
    Engine::Vector2 _firstCell;
    float _reelStep = 200;
    float _rowHeight = 200;
    float _thickness = 14;
    std::vector<Engine::Color> _colors;

    using Level = Di::Level<SlotLinesView>;

    // ISoloLinesView
    void Prepare(int linesCount) override;
    void DrawLine(int paylineIndex, const std::vector<SlotCell>& cells) override;
    void RemoveAllLines() override;

    int LinesCount() const { return _linesCount; }
    int DrawnCount() const { return static_cast<int>(_drawn->size()); }

private:
    Engine::Vector2 CellCentre(const SlotCell& cell) const;

    int _linesCount = 0;
    Engine::NotCopied<std::vector<Engine::SceneObject*>> _drawn;
};

}  // namespace Tovak::Slots
