#pragma once

#include "platform/engine/math/Color.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Engine {
class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;
}  // namespace Tovak::Engine

// Tweens of what UI objects and sprites look like: colours and alphas of graphics (images, raw images,
// texts) and sprite renderers, a canvas group's alpha and an image's fill amount. Each takes its component
// as its target, so Tween::Kill(component) finds it and the tween ends when the component is destroyed.
// A fade moves only the alpha, keeping red, green and blue.
namespace Tovak::Tween {

Tweener DOColor(Engine::Graphic& graphic, Engine::Color end, float duration);
Tweener DOFade(Engine::Graphic& graphic, float alpha, float duration);
Tweener DOColor(Engine::SpriteRenderer& renderer, Engine::Color end, float duration);
Tweener DOFade(Engine::SpriteRenderer& renderer, float alpha, float duration);

// The group's alpha; an end beyond 0 to 1 is taken as the nearest of them, which the group keeps to.
Tweener DOFade(Engine::CanvasGroup& group, float alpha, float duration);

// The image's fill amount; an end beyond 0 to 1 is taken as the nearest of them, which the image keeps to.
Tweener DOFillAmount(Engine::Image& image, float amount, float duration);

}  // namespace Tovak::Tween
