#include "slots/engine/SpriteShineFXController.h"

#include "platform/engine/graphics/Material.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::SlotClient {

namespace {

constexpr float DegreesToRadians = 0.017453292f;

// The shader's property ids, looked up once for every controller.
struct ShineProperties {
    int shineColor = Engine::Material::PropertyToID("ShineColor");
    int shineOffset = Engine::Material::PropertyToID("ShineOffset");
    int shineDirection = Engine::Material::PropertyToID("ShineDirection");
    int shineOrigin = Engine::Material::PropertyToID("ShineOrigin");
    int headLength = Engine::Material::PropertyToID("HeadLength");
    int headFalloff = Engine::Material::PropertyToID("HeadFalloff");
    int tailLength = Engine::Material::PropertyToID("TailLength");
    int tailFalloff = Engine::Material::PropertyToID("TailFalloff");
    int atlasRect = Engine::Material::PropertyToID("AtlasRect");
};

const ShineProperties& Properties() {
    static const ShineProperties properties;
    return properties;
}

}  // namespace

Engine::SpriteRenderer* SpriteShineFXController::Image() {
    if (image_) {
        return image_.Get();
    }
    Engine::SpriteRenderer* renderer = Object().GetComponent<Engine::SpriteRenderer>();
    if (renderer == nullptr) {
        return nullptr;
    }
    image_ = renderer;
    if (defaultMaterial) {
        renderer->SetSharedMaterial(std::make_shared<Engine::Material>(*defaultMaterial));
    }
    Engine::Vector4 rect(0, 0, 1, 1);
    const std::shared_ptr<Engine::Sprite>& sprite = renderer->Sprite();
    if (sprite && sprite->Packed() && sprite->Texture()) {
        const Engine::Rect area = sprite->TextureRect();
        const auto width = static_cast<float>(sprite->Texture()->Width());
        const auto height = static_cast<float>(sprite->Texture()->Height());
        rect = Engine::Vector4(area.x / width, area.y / height, (area.x + area.width) / width,
                               (area.y + area.height) / height);
    }
    if (const std::shared_ptr<Engine::Material> material = renderer->SharedMaterial()) {
        material->SetVector(Properties().atlasRect, rect);
    }
    return renderer;
}

void SpriteShineFXController::UpdateMaterialProperties() {
    Engine::SpriteRenderer* renderer = Image();
    const std::shared_ptr<Engine::Material> material =
        renderer != nullptr ? renderer->SharedMaterial() : nullptr;
    if (!material) {
        return;
    }
    const ShineProperties& ids = Properties();
    material->SetColor(ids.shineColor, shineColor);
    material->SetFloat(ids.shineOffset, shineOffset);
    material->SetFloat(ids.shineDirection, shineDirection * DegreesToRadians);
    material->SetFloat(ids.shineOrigin, shineOrigin);
    material->SetFloat(ids.headLength, headLength);
    material->SetFloat(ids.headFalloff, headFalloff);
    material->SetFloat(ids.tailLength, tailLength);
    material->SetFloat(ids.tailFalloff, tailFalloff);
}

void SpriteShineFXController::OnEnable() {
    Image();
    UpdateMaterialProperties();
}

}  // namespace Tovak::SlotClient
