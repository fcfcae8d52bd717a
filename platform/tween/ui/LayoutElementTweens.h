#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Engine {
class LayoutElement;
}  // namespace Tovak::Engine

// Tweens of what a layout element asks for. Each takes the element as its target, so Tween::Kill(element)
// finds it and the tween ends when the element is destroyed; each step marks the layout, which follows in the
// frame's layout phase.
namespace Tovak::Tween {

// The preferred width and height; with snapping, in whole layout units. A size that says nothing (-1) is
// tweened from -1 like any other number: give the element a size first to grow it from there.
Tweener DOPreferredSize(Engine::LayoutElement& element, Engine::Vector2 end, float duration,
                        bool snapping = false);

}  // namespace Tovak::Tween
