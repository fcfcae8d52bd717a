/*
 * Builds tweeners that move a component's colour, alpha or fill amount through its own getter and
 * setter. Each function passes To() two lambdas over a raw pointer and names the same component as
 * the target, which ties the pointer's use to the component's life. Graphics and sprite renderers
 * share two templates; the canvas group and the image have lambdas of their own and clamp the end
 * first.
 */
#include "platform/tween/ui/GraphicTweens.h"

#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tweens.h"

namespace Tovak::Tween {

using Engine::Color;

// The tweens reach their component through a pointer that is only used while it lives: a tween checks its
// target before every step.

namespace {

// A colour and its alpha on a component that has Color() and SetColor().
template <class T>
Tweener ColorOf(T& component, Color end, float duration) {
    // The lambdas run after this function has returned, so they copy the pointer; capturing the
    // local by reference would dangle.
    T* c = &component;
    return To([c] { return c->Color(); }, [c](Color value) { c->SetColor(value); }, end, duration)
        .SetTarget(component);
}

template <class T>
Tweener AlphaOf(T& component, float alpha, float duration) {
    T* c = &component;
    return To([c] { return c->Color().a; },
              [c](float value) {
                  // The colour is read afresh at each step, so a red, green or blue set meanwhile
                  // by other code survives: (1, 0, 0, 1) with value 0.25 is written as (1, 0, 0,
                  // 0.25).
                  Color color = c->Color();
                  color.a = value;
                  c->SetColor(color);
              },
              alpha, duration)
        .SetTarget(component);
}

}  // namespace

Tweener DOColor(Engine::Graphic& graphic, Color end, float duration) {
    return ColorOf(graphic, end, duration);
}
Tweener DOFade(Engine::Graphic& graphic, float alpha, float duration) {
    return AlphaOf(graphic, alpha, duration);
}
Tweener DOColor(Engine::SpriteRenderer& renderer, Color end, float duration) {
    return ColorOf(renderer, end, duration);
}
Tweener DOFade(Engine::SpriteRenderer& renderer, float alpha, float duration) {
    return AlphaOf(renderer, alpha, duration);
}

Tweener DOFade(Engine::CanvasGroup& group, float alpha, float duration) {
    Engine::CanvasGroup* g = &group;
    // Clamping the end keeps the duration meaningful: going evenly from 0 to an unclamped 2, the
    // group would be full at half time and then stand still.
    return To([g] { return g->Alpha(); }, [g](float value) { g->SetAlpha(value); },
              Engine::Mathf::Clamp01(alpha), duration)
        .SetTarget(group);
}

Tweener DOFillAmount(Engine::Image& image, float amount, float duration) {
    Engine::Image* i = &image;
    return To([i] { return i->FillAmount(); }, [i](float value) { i->SetFillAmount(value); },
              Engine::Mathf::Clamp01(amount), duration)
        .SetTarget(image);
}

}  // namespace Tovak::Tween
