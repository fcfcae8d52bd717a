#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/di/Declarations.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Application {

// The parameters of a shine over a UI image, kept by name as a shader would take them ("AtlasRect",
// "ShineColor", "ShineOffset", "ShineDirection" in radians, "ShineOrigin", "HeadLength", "HeadFalloff",
// "TailLength", "TailFalloff"); the renderer draws no shine of them.
class UIShineFXController : public Engine::Component {
public:
    // Four values each: a rectangle (min x, min y, max x, max y) or a colour (r, g, b, a); one for a number.
    struct Parameter {
        float x = 0;
        float y = 0;
        float z = 0;
        float w = 0;
    };
    using Material = std::map<std::string, Parameter>;

    // May be left unset; when set, the image gets a copy of it.
    std::shared_ptr<const Material> defaultMaterial;
    Engine::Color shineColor = Engine::Color::White();
    float shineOffset = 0;
    float shineDirection = 0;
    float shineOrigin = 0.5f;
    float headLength = 1;
    float headFalloff = 1;
    float tailLength = 1;
    float tailFalloff = 1;

    // The driven image, found on the same object when first needed.
    Engine::Image* Image();
    // Writes the values into the material used for drawing (an animation or an edit changed them).
    void UpdateMaterialProperties();
    const Material& DrawingMaterial() const { return *material_; }

protected:
    void OnDisable() override;

private:
    void SetAtlasRect();

    Engine::Ref<Engine::Image> image_;
    std::shared_ptr<Material> material_ = std::make_shared<Material>();
};

}  // namespace Tovak::Application
