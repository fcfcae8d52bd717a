/*
 * Picks what a control shows in a selection state, then plays it. Of gathers the colour, sprite,
 * trigger and material whatever the control's transition kind; Play uses just the part that the
 * given kind needs and passes it to SelectableExtensions.
 */
#include "framework/ui/StateLook.h"

#include "framework/ui/SelectableExtensions.h"

namespace Tovak::Framework {

StateLook StateLook::Of(const Engine::Selectable& selectable, const TintMaterials& materials,
                        Engine::SelectionState state) {
    const Engine::ColorBlock& colors = selectable.Colors();
    const Engine::SpriteState& sprites = selectable.SpriteState();
    const Engine::AnimationTriggers& triggers = selectable.AnimationTriggers();
    StateLook look;
    switch (state) {
        case Engine::SelectionState::Normal:
            // The null sprite clears the override, so the images show their own sprite again.
            look = {colors.normalColor, nullptr, triggers.normalTrigger, materials.normalMaterial};
            break;
        case Engine::SelectionState::Highlighted:
            // TintMaterials has no entry for Highlighted or Selected, so both pass null and get
            // the default material.
            look = {colors.highlightedColor, sprites.highlightedSprite, triggers.highlightedTrigger, nullptr};
            break;
        case Engine::SelectionState::Pressed:
            look = {colors.pressedColor, sprites.pressedSprite, triggers.pressedTrigger,
                    materials.pressedMaterial};
            break;
        case Engine::SelectionState::Selected:
            look = {colors.selectedColor, sprites.selectedSprite, triggers.selectedTrigger, nullptr};
            break;
        case Engine::SelectionState::Disabled:
            look = {colors.disabledColor, sprites.disabledSprite, triggers.disabledTrigger,
                    materials.disabledMaterial};
            break;
    }
    return look;
}

void StateLook::Play(const ISelectable& selectable, Engine::SelectableTransition transition,
                     bool instant) const {
    switch (transition) {
        case Engine::SelectableTransition::ColorTint:
            // The multiplier is applied here and not in Of, so the look holds the block's plain
            // colour: a component of 0.4 with a multiplier of 2 is tweened to 0.8.
            SelectableExtensions::StartColorTween(selectable, color * selectable.colors().colorMultiplier,
                                                  material, instant);
            break;
        case Engine::SelectableTransition::SpriteSwap:
            // A sprite swap has no duration, so instant plays no part here.
            SelectableExtensions::DoSpriteSwap(selectable, sprite);
            break;
        case Engine::SelectableTransition::Animation:
            SelectableExtensions::TriggerAnimation(selectable, trigger);
            break;
        case Engine::SelectableTransition::None:
            break;
    }
}

}  // namespace Tovak::Framework
