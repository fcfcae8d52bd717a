#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Looks.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Placement.h"

namespace Tovak::Engine {

class Canvas;
class Material;
class RectTransform;

// The base of what a UI object draws: a colour, a material, and whether it takes pointer input (a raycast
// target). A graphic with nothing to draw still has its rectangle, so a plain Graphic is an invisible
// raycast target. The colour drawn is Color() times the tint (which cross-fades move) with the alpha of the
// canvas groups above it.
class Graphic : public Component {
public:
    Graphic() = default;

    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color) { looks_.Set(color_, color); }
    // Keeps red, green and blue.
    void SetAlpha(float alpha) { looks_.Set(color_.a, alpha); }

    // The material set, or the class's default when none is (null goes back to the default).
    std::shared_ptr<Engine::Material> Material() const;
    void SetMaterial(std::shared_ptr<Engine::Material> material) {
        looks_.Set(material_, std::move(material));
    }
    virtual const std::shared_ptr<Engine::Material>& DefaultMaterial() const;
    // The material the renderer draws with: Material(), unless a subclass or a mask changes it.
    virtual std::shared_ptr<Engine::Material> MaterialForRendering() const { return Material(); }

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) {
        raycastTarget_ = target;
        Placement::HitsChanged();
    }

    // The object's rect transform; null when it has a plain transform.
    RectTransform* GetRectTransform() const;
    // The canvas it draws on; null outside every canvas.
    Engine::Canvas* Canvas() const;

    // The tint the cross-fades move, white until one does.
    Engine::Color Tint() const { return fade_->tint; }
    // Fades the tint to the colour (its alpha too when useAlpha, else the tint keeps its alpha) over the
    // duration in seconds of game time, or of unscaled time when ignoreTimeScale; at once for a duration
    // that is not positive or a graphic that is not active and enabled. A new fade replaces a running one.
    void CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool IsFading() const { return fade_->active; }

    // Color() x Tint() x the alpha of the canvas groups above.
    Engine::Color DrawnColor() const;

    // A count of the changes to what it draws besides its placement (its settings, colour, tint, material;
    // a subclass's sprite, texture or text), each counted in Looks too. Setting a value it holds counts none.
    std::uint64_t Changes() const { return looks_.Value(); }

protected:
    void OnUpdate() override;
    // Sets a field of what it draws, counting the change (see Changes).
    template <class T, class V>
    bool SetLook(T& field, V&& value) {
        return looks_.Set(field, std::forward<V>(value));
    }
    void LookChanged() { looks_.Bump(); }
    void OnDisable() override;

private:
    // Run-time state: a copy starts white and still.
    struct Fade {
        Engine::Color tint = Engine::Color::White();
        bool active = false;
        Engine::Color from;
        Engine::Color to;
        float duration = 0;
        float elapsed = 0;
        bool unscaled = true;
        // The frame it started in, which does not count towards it.
        std::int64_t startFrame = 0;
    };

    Engine::Color color_ = Engine::Color::White();
    std::shared_ptr<Engine::Material> material_;
    bool raycastTarget_ = true;
    NotCopied<Fade> fade_;
    LookCount looks_;
};

}  // namespace Tovak::Engine
