#pragma once

#include <vector>

#include "platform/engine/animation/AnimationProperties.h"

namespace Tovak::Engine {

// The properties of the UI and sprite components that clips move, which the registry of AnimationProperties
// holds from its first use on (after the transform's): "alpha" (CanvasGroup), "color" (Graphic, then
// SpriteRenderer), "anchoredPosition", "sizeDelta", "pivot" (RectTransform) and "fillAmount" (Image). Values
// the components clamp (alphas, fill amounts) are clamped as they are written.
std::vector<AnimatableProperty> UiAnimationProperties();

}  // namespace Tovak::Engine
