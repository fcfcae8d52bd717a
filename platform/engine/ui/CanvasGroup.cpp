#include "platform/engine/ui/CanvasGroup.h"

#include <vector>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/scene/KeptPerObject.h"
#include "platform/engine/scene/Looks.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

namespace {

// The groups at and above the object, nearest first, kept until what the world holds changes: a
// selectable asks each frame.
const std::vector<const CanvasGroup*>& GroupsAt(const SceneObject& object) {
    static KeptPerObject<std::vector<const CanvasGroup*>> kept;
    return kept.Get(object, [](const SceneObject& from) {
        std::vector<const CanvasGroup*> groups;
        for (const SceneObject* above = &from; above != nullptr; above = above->Parent()) {
            for (const CanvasGroup* group : above->GetComponents<CanvasGroup>()) {
                groups.push_back(group);
            }
        }
        return groups;
    });
}

// Calls visit on each enabled group at and above the object, nearest first, up to the first that ignores
// its parents.
template <class Visit>
void ForEachGroup(const SceneObject& object, const Visit& visit) {
    for (const CanvasGroup* group : GroupsAt(object)) {
        if (!group->Enabled()) {
            continue;
        }
        visit(*group);
        if (group->IgnoreParentGroups()) {
            return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    ChangeLook(alpha_, Mathf::Clamp01(alpha));
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&alpha](const CanvasGroup& group) { alpha *= group.alpha_; });
    return alpha;
}

bool CanvasGroup::InteractableOf(const SceneObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&interactable](const CanvasGroup& group) { interactable &= group.interactable_; });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsOf(const SceneObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&blocks](const CanvasGroup& group) { blocks &= group.blocksRaycasts_; });
    return blocks;
}

}  // namespace Tovak::Engine
