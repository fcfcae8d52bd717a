#pragma once

#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Looks.h"

namespace Tovak::Engine {

// A polyline through its positions (in the object's space), Width world units wide, its colour going from
// StartColor at the first point to EndColor at the last along its length. Drawn among the world's renderers
// of the default layer by its sorting order; fewer than two points draw nothing.
class LineRenderer : public Component {
public:
    static constexpr bool runsEachFrame = false;
    static constexpr bool soughtByDrawing = true;

    const std::vector<Vector3>& Positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { ChangeLook(positions_, std::move(positions)); }
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    float Width() const { return width_; }
    void SetWidth(float width) { ChangeLook(width_, width); }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { ChangeLook(startColor_, color); }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color color) { ChangeLook(endColor_, color); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { ChangeLook(sortingOrder_, order); }

    // The colour at the fraction (0 to 1) of the line's length.
    Color ColorAt(float fraction) const;

private:
    std::vector<Vector3> positions_;
    float width_ = 0.1f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    int sortingOrder_ = 0;
};

}  // namespace Tovak::Engine
