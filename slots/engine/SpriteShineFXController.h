#pragma once

#include <memory>

#include "platform/engine/animation/IAnimationAppliedReceiver.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {
class Material;
class SpriteRenderer;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// Drives the shine of the sprite renderer on its object: a band of colour that the scene's animations sweep
// across the sprite. Its fields go into the renderer's material ("ShineColor", "ShineOffset",
// "ShineDirection" in radians, "ShineOrigin", "HeadLength", "HeadFalloff", "TailLength", "TailFalloff") when
// it is enabled and whenever an animation has applied new values; "AtlasRect" tells where the sprite lies in
// its texture, so the band covers the sprite and not the whole atlas.
class SpriteShineFXController : public Engine::Component, public Engine::IAnimationAppliedReceiver {
public:
    // Copied into a material of the renderer's own when set; without it the renderer's shared material
    // changes, and every sprite sharing it shines together.
    std::shared_ptr<Engine::Material> defaultMaterial;
    Engine::Color shineColor = Engine::Color::White();
    float shineOffset = 0;
    // Degrees.
    float shineDirection = 0;
    float shineOrigin = 0.5f;
    float headLength = 1;
    float headFalloff = 1;
    float tailLength = 1;
    float tailFalloff = 1;

    // The renderer on the same object, prepared on first use: its material and the sprite's atlas rectangle.
    Engine::SpriteRenderer* Image();
    void UpdateMaterialProperties();
    void OnAnimationApplied() override { UpdateMaterialProperties(); }

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::SpriteRenderer> image_;
};

}  // namespace Tovak::SlotClient
