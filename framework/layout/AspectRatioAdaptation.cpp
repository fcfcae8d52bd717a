/*
 * Reads per-screen-class arrays and writes the entry for the device's class to a transform, a
 * layout group or a set of objects. OnCreate runs Find first, then one of OnCreate or OnStart,
 * picked by _playOnAwake, calls UpdatePosition and AfterApplied. UpdatePosition fetches the class
 * and hands it to the subclass's Apply, which relies on what Find has cached. A property whose
 * array has no entry for the class keeps its value.
 */
#include "framework/layout/AspectRatioAdaptation.h"

#include "framework/layout/DeviceAspectRatio.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Framework {

Engine::AspectRatio AAspectRatioAdaptationStep::Current() const {
    const Engine::World* world = Object().World();
    // With no world, the size 0 × 0 gives the class already detected, or 16:9 when there is none,
    // and stores nothing.
    return world != nullptr ? DeviceAspectRatio::CurrentAspectRatio(*world)
                            : DeviceAspectRatio::CurrentAspectRatio(0, 0);
}

void AAspectRatioAdaptationStep::UpdatePosition() {
    Apply(Current());
    if (_playOnce) {
        Engine::Destroy(*this);
    }
}

void AAspectRatioAdaptationStep::OnCreate() {
    Find();
    if (_playOnAwake) {
        UpdatePosition();
        AfterApplied();
    }
}

void AAspectRatioAdaptationStep::OnStart() {
    if (!_playOnAwake) {
        UpdatePosition();
        AfterApplied();
    }
}

void AspectRatioAdaptation::Apply(Engine::AspectRatio ratio) {
    const auto scale = ForCurrentAspectRatio(_scale, ratio);
    const auto scaleOriginal = ForCurrentAspectRatio(_scaleOriginal, ratio);
    const auto position = ForCurrentAspectRatio(_position, ratio);
    // A UI element returns from this branch, so the local position below is not written over its
    // anchored one. _scale has an effect here alone, because other transforms have no size delta.
    if (Engine::RectTransform* rect = _rectTransform.Get()) {
        if (scale) {
            rect->SetSizeDelta({scale->x, scale->y});
        }
        if (scaleOriginal) {
            rect->SetLocalScale(*scaleOriginal);
        }
        if (position) {
            rect->SetAnchoredPosition({position->x, position->y});
        }
        return;
    }
    if (scaleOriginal) {
        GetTransform().SetLocalScale(*scaleOriginal);
    }
    if (position) {
        GetTransform().SetLocalPosition(*position);
    }
}

void AspectRatioAdaptation::AfterApplied() {
    if (_disableAfterUpdate) {
        Object().SetActive(false);
    }
}

void AspectRatioAdaptationGridLayout::Find() {
    _gridLayout = Object().GetComponent<Engine::GridLayoutGroup>();
    _isGridLayout = _gridLayout.Get() != nullptr;
}

void AspectRatioAdaptationGridLayout::Apply(Engine::AspectRatio ratio) {
    Engine::GridLayoutGroup* grid = _gridLayout.Get();
    if (!_isGridLayout || grid == nullptr) {
        return;
    }
    if (const auto top = ForCurrentAspectRatio(_paddingTop, ratio)) {
        // The padding is read, changed at the top and written back, so the other three sides keep
        // their values.
        Engine::RectOffset padding = grid->Padding();
        padding.top = *top;
        grid->SetPadding(padding);
    }
    if (const auto count = ForCurrentAspectRatio(_constraintCount, ratio)) {
        grid->SetConstraintCount(*count);
    }
}

void AspectRatioAdaptationVerticalLayout::Find() {
    _gridLayout = Object().GetComponent<Engine::VerticalLayoutGroup>();
    _isGridLayout = _gridLayout.Get() != nullptr;
}

void AspectRatioAdaptationVerticalLayout::Apply(Engine::AspectRatio ratio) {
    Engine::VerticalLayoutGroup* layout = _gridLayout.Get();
    if (!_isGridLayout || layout == nullptr) {
        return;
    }
    if (const auto top = ForCurrentAspectRatio(_paddingTop, ratio)) {
        Engine::RectOffset padding = layout->Padding();
        padding.top = *top;
        layout->SetPadding(padding);
    }
}

void AspectRatioAdaptationIPhoneXActivation::Apply(Engine::AspectRatio ratio) {
    for (const auto& object : _iPhoneXObjects) {
        if (Engine::SceneObject* target = object.Get()) {
            // Works both ways: other classes deactivate the objects, even ones that were active
            // before.
            target->SetActive(ratio == Engine::AspectRatio::Ratio19X9);
        }
    }
}

}  // namespace Tovak::Framework
