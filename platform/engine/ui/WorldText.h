#pragma once

#include <string>

#include "platform/engine/scene/Looks.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Engine {

// Text on a world object, drawn among the renderers by its sorting layer and order. Its font size is in
// points, ten to a world unit, and its rectangle (a rect transform's, if the object has one) in world units.
class WorldText final : public AText {
public:
    static constexpr bool soughtByDrawing = true;
    static constexpr float UnitsPerPointInWorld = 0.1f;

    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { ChangeLook(sortingLayerName_, std::move(name)); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { ChangeLook(sortingOrder_, order); }

protected:
    float UnitsPerPoint() const override { return UnitsPerPointInWorld; }

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace Tovak::Engine
