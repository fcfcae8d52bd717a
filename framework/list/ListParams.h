#pragma once

#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/RectOffset.h"

namespace Tovak::Framework {

enum class ListAxis { Vertical, Horizontal };

// The settings of a recycling list. A list's own settings type derives from this one.
struct ListParams {
    // The row template: an object whose copies become the rows; it is kept inactive.
    Engine::Ref<Engine::RectTransform> itemPrefab;
    // Vertical lists run from the top down, horizontal ones from the left.
    ListAxis axis = ListAxis::Vertical;
    // Around the rows inside the content, in layout units.
    Engine::RectOffset padding;
    // Between two rows.
    float spacing = 0;
    // The size along the axis of a row not measured yet.
    float defaultItemSize = 100;
    // Holders kept aside for reuse once their rows leave the viewport; more are destroyed.
    int recycleBinCapacity = 2;
};

}  // namespace Tovak::Framework
