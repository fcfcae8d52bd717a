#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Engine {
class ScrollRect;
class Slider;
}  // namespace Tovak::Engine

// Tweens of the widgets' values: a slider's value and a scroll rect's normalised positions (0 the left or the
// bottom, 1 the right or the top). Each takes its widget as its target, so Tween::Kill(widget) finds it and
// the tween ends when the widget is destroyed, and sets the value through the widget's own setter: a slider's
// listeners hear every step, and a scroll rect moves its content (stopping its motion along that axis) and
// raises its value-changed event in its late update.
namespace Tovak::Tween {

// The slider's value; an end beyond its range is taken as the nearest end of it, which the slider keeps to.
// With snapping, in whole numbers.
Tweener DOValue(Engine::Slider& slider, float end, float duration, bool snapping = false);

Tweener DONormalizedPos(Engine::ScrollRect& scroll, Engine::Vector2 end, float duration);
Tweener DOHorizontalNormalizedPos(Engine::ScrollRect& scroll, float end, float duration);
Tweener DOVerticalNormalizedPos(Engine::ScrollRect& scroll, float end, float duration);

}  // namespace Tovak::Tween
