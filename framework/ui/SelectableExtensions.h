#pragma once

#include <memory>
#include <string_view>

#include "framework/ui/ISelectable.h"
#include "platform/engine/graphics/Sprite.h"

namespace Tovak::Framework {

// The three kinds of state transition of an ISelectable, on its main graphic and its further graphics.
namespace SelectableExtensions {

// Sets the material (none: each graphic's default) and fades the colour over the colour block's fade
// duration in unscaled time, at once when instant.
void StartColorTween(const ISelectable& selectable, Engine::Color color,
                     const std::shared_ptr<Engine::Material>& material, bool instant);
// The override sprite of the main image and of every further image; none lets each show its own.
void DoSpriteSwap(const ISelectable& selectable, const std::shared_ptr<Engine::Sprite>& sprite);
// Resets the five transition triggers and sets the named one, on the control's animator and on those of
// the further graphics; nothing for an empty name.
void TriggerAnimation(const ISelectable& selectable, std::string_view trigger);

}  // namespace SelectableExtensions

}  // namespace Tovak::Framework
