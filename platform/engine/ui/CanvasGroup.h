#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Placement.h"

namespace Tovak::Engine {

class SceneObject;

// Fades and switches a UI subtree as a whole: its alpha multiplies the alpha of every graphic at or below
// its object, and its object and everything below it take input only while every group above is
// interactable and blocks raycasts. Groups nest by multiplication (alpha) and conjunction (the flags) up to
// and including the first group that ignores its parents. Disabled groups count for nothing.
class CanvasGroup final : public Component {
public:
    static constexpr bool runsEachFrame = false;

    float Alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) {
        blocksRaycasts_ = blocks;
        Placement::HitsChanged();
    }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) {
        ignoreParentGroups_ = ignore;
        Placement::HitsChanged();
    }

    // What the groups at and above the object make of it.
    static float AlphaOf(const SceneObject& object);
    static bool InteractableOf(const SceneObject& object);
    static bool BlocksRaycastsOf(const SceneObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Tovak::Engine
