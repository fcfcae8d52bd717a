#pragma once

#include <memory>

#include "platform/engine/animation/IAnimationAppliedReceiver.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Engine {
class Material;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// Drives the shine over the UI image on its object: its fields go into the image's material ("ShineColor",
// "ShineOffset", "ShineDirection" in radians, "ShineOrigin", "HeadLength", "HeadFalloff", "TailLength",
// "TailFalloff", and "AtlasRect", where the sprite lies in its texture) when it is enabled and whenever an
// animation has applied new values. A material of the "UI/Shine" shader draws the band (see the engine's
// ShineBand).
class UIShineFXController : public Engine::Component, public Engine::IAnimationAppliedReceiver {
public:
    // Copied into a material of the image's own when set; without it the image's material changes.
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

    // The driven image, found on the same object when first needed, its material prepared.
    Engine::Image* Image();
    // Writes the values into the image's material (an animation or an edit changed them).
    void UpdateMaterialProperties();
    void OnAnimationApplied() override { UpdateMaterialProperties(); }

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Image> image_;
};

}  // namespace Tovak::Application
