#pragma once

#include <string>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Looks.h"
#include "platform/engine/scene/Placement.h"

namespace Tovak::Engine {

class SceneObject;

// Sorts the renderers at and below its object as one: they draw together at the group's sorting layer and
// order, and keep their own orders among themselves. A group inside another sorts as one unit among the outer
// group's renderers, by its own layer and order. Added and removed at run time, and switched off by disabling
// it.
class SortingGroup final : public Component {
public:
    static constexpr bool runsEachFrame = false;

    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { ChangeLook(sortingLayerName_, std::move(name)); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        Placement::HitsChanged();
    }

    // The nearest enabled group at or above the object, or null.
    static SortingGroup* Of(const SceneObject& object);

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace Tovak::Engine
