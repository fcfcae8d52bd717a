/*
 * Climbs from the object itself through its parents to the first enabled group; a disabled group
 * is passed over, not a stop.
 */
#include "platform/engine/graphics/SortingGroup.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

SortingGroup* SortingGroup::Of(const SceneObject& object) {
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        if (SortingGroup* group = at->GetComponent<SortingGroup>(); group != nullptr && group->Enabled()) {
            return group;
        }
    }
    return nullptr;
}

}  // namespace Tovak::Engine
