/*
 * Keeps a list of the line objects it has drawn: drawing a payline adds one child holding its bars
 * and dots, and removing the lines destroys those children and empties the list. Cell positions
 * come from the steps set in the template, so these must match the layout of the reels. The line
 * count is only stored.
 */
#include "slots/solo/views/SlotLinesView.h"

#include <cmath>
#include <numbers>

#include "framework/logging/Log.h"
#include "framework/ui/ViewKit.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Slots {

namespace Kit = Framework::ViewKit;

namespace {

constexpr float DotSize = 36;

}  // namespace

void SlotLinesView::Prepare(int linesCount) {
    _linesCount = linesCount;
    RemoveAllLines();
}

// Rows count downwards while y grows upwards: with both steps at 200, reel 1, row 2 lies 200 right
// of the first cell and 400 below it.
Engine::Vector2 SlotLinesView::CellCentre(const SlotCell& cell) const {
    return {_firstCell.x + _reelStep * static_cast<float>(cell.Reel),
            _firstCell.y - _rowHeight * static_cast<float>(cell.Row)};
}

void SlotLinesView::DrawLine(int paylineIndex, const std::vector<SlotCell>& cells) {
    Framework::Log::Debug(Core::Format("SpawnLine(): {0}", paylineIndex + 1));
    if (cells.empty()) {
        return;
    }
    // The colours repeat: with six of them, payline index 7 takes the second. The index counts
    // from 0 and must not be negative.
    const Engine::Color color = _colors.empty()
                                    ? Kit::Palette::Gold
                                    : _colors[static_cast<std::size_t>(paylineIndex) % _colors.size()];
    Engine::SceneObject& line = Object().CreateChild<Engine::RectTransform>("Line").Object();
    _drawn->push_back(&line);
    const auto place = [&](const char* name, Engine::Vector2 at, Engine::Vector2 size, float degrees,
                           const char* sprite) {
        Engine::RectTransform& part =
            Kit::Place(line, name, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, at, size);
        part.SetLocalRotation(Engine::Quaternion::Euler(0, 0, degrees));
        Kit::AddImage(part, sprite, color);
    };
    // A single cell gets a dot and no bar. A bar from (0, 0) to (200, -200) is about 283 long,
    // centred at (100, -100) and turned by -45 degrees.
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const Engine::Vector2 from = CellCentre(cells[i - 1]);
        const Engine::Vector2 to = CellCentre(cells[i]);
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        const float degrees = std::atan2(dy, dx) * 180.0F / std::numbers::pi_v<float>;
        place("Bar", {(from.x + to.x) / 2, (from.y + to.y) / 2}, {length, _thickness}, degrees, "UI/Panel");
    }
    for (const SlotCell& cell : cells) {
        place("Dot", CellCentre(cell), {DotSize, DotSize}, 0, "UI/Circle");
    }
}

void SlotLinesView::RemoveAllLines() {
    for (Engine::SceneObject* line : *_drawn) {
        line->Destroy();
    }
    // The list must be emptied with the objects, or the next call would destroy them again.
    _drawn->clear();
}

}  // namespace Tovak::Slots
