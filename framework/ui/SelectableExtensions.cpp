/*
 * Gives a control's own graphic and its further graphics the same change of look, by colour tween,
 * override sprite or animator trigger. Each function serves the main target first, then walks
 * targetGraphics() with the same values. Nothing is kept between calls.
 */
#include "framework/ui/SelectableExtensions.h"

#include "framework/utils/ColorExtensions.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework::SelectableExtensions {

namespace {

// Resets all five first, since a trigger left set by an earlier state change could otherwise still
// fire after this one.
void Trigger(Engine::Animator& animator, const Engine::AnimationTriggers& triggers,
             std::string_view trigger) {
    for (const std::string* name :
         {&triggers.normalTrigger, &triggers.highlightedTrigger, &triggers.pressedTrigger,
          &triggers.selectedTrigger, &triggers.disabledTrigger}) {
        animator.ResetTrigger(*name);
    }
    animator.SetTrigger(trigger);
}

}  // namespace

void StartColorTween(const ISelectable& selectable, Engine::Color color,
                     const std::shared_ptr<Engine::Material>& material, bool instant) {
    const float duration = instant ? 0 : selectable.colors().fadeDuration;
    Framework::StartColorTween(selectable.targetGraphic(), color, material, duration);
    for (const auto& graphic : selectable.targetGraphics()) {
        Framework::StartColorTween(graphic, color, material, duration);
    }
}

void DoSpriteSwap(const ISelectable& selectable, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Engine::Image* image = selectable.image()) {
        image->SetOverrideSprite(sprite);
    }
    for (const auto& graphic : selectable.targetGraphics()) {
        // An empty reference and a graphic that is not an image both give null here and are
        // skipped.
        if (auto* image = dynamic_cast<Engine::Image*>(graphic.Get())) {
            image->SetOverrideSprite(sprite);
        }
    }
}

void TriggerAnimation(const ISelectable& selectable, std::string_view trigger) {
    if (trigger.empty()) {
        return;
    }
    if (Engine::Animator* animator = selectable.animator()) {
        Trigger(*animator, selectable.animationTriggers(), trigger);
    }
    // Each further graphic's animator is looked up on its own object at every call; graphics
    // without one are passed over.
    for (const auto& graphic : selectable.targetGraphics()) {
        if (Engine::Graphic* target = graphic.Get()) {
            if (auto* animator = target->Object().GetComponent<Engine::Animator>()) {
                Trigger(*animator, selectable.animationTriggers(), trigger);
            }
        }
    }
}

}  // namespace Tovak::Framework::SelectableExtensions
