/*
 * Works out a graphic's material and drawn colour and runs its cross-fades. CrossFadeColor either
 * sets the tint at once or records a fade, which OnUpdate advances each frame and OnDisable
 * finishes early. Tint changes go through looks_, so they are counted in Changes().
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/core/FrameLoop.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Engine {

std::shared_ptr<Engine::Material> Graphic::Material() const {
    return material_ != nullptr ? material_ : DefaultMaterial();
}

const std::shared_ptr<Engine::Material>& Graphic::DefaultMaterial() const {
    return Engine::Material::DefaultUI();
}

RectTransform* Graphic::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(&GetTransform());
}

Engine::Canvas* Graphic::Canvas() const {
    return Engine::Canvas::Of(Object());
}

void Graphic::CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Fade& fade = *fade_;
    if (!useAlpha) {
        target.a = fade.tint.a;
    }
    if (!(duration > 0) || !IsActiveAndEnabled()) {
        fade.active = false;
        looks_.Set(fade.tint, target);
        return;
    }
    // Starting from the present tint lets a new fade take over a running one without a jump.
    fade = Fade{fade.tint, true, fade.tint,       target,
                duration,  0,    ignoreTimeScale, Object().World()->Loop().FrameCount()};
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Red, green and blue start and end at their present values, so a colour fade still running
    // stops where it is.
    Engine::Color target = fade_->tint;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

Engine::Color Graphic::DrawnColor() const {
    Engine::Color drawn = color_ * fade_->tint;
    drawn.a *= CanvasGroup::AlphaOf(Object());
    return drawn;
}

void Graphic::OnUpdate() {
    Fade& fade = *fade_;
    const Core::FrameLoop& loop = Object().World()->Loop();
    // The starting frame's delta covers time before the fade was asked for, so counting it would
    // make the fade jump ahead.
    if (!fade.active || loop.FrameCount() == fade.startFrame) {
        return;
    }
    fade.elapsed += static_cast<float>(fade.unscaled ? loop.UnscaledDeltaTime() : loop.DeltaTime());
    // Capped at exactly 1, so a long frame lands on the target and not past it; 0.2 of 0.5 seconds
    // gives 0.4.
    const float t = fade.elapsed >= fade.duration ? 1.0f : fade.elapsed / fade.duration;
    looks_.Set(fade.tint, Engine::Color::Lerp(fade.from, fade.to, t));
    if (t >= 1) {
        fade.active = false;
    }
}

void Graphic::OnDisable() {
    // A fade does not resume after the graphic comes back: it lands where it was going.
    if (fade_->active) {
        looks_.Set(fade_->tint, fade_->to);
        fade_->active = false;
    }
}

}  // namespace Tovak::Engine
