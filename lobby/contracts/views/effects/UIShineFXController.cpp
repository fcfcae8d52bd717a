#include "lobby/contracts/views/effects/UIShineFXController.h"

#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application {

namespace {

constexpr float DegreesToRadians = 0.017453292f;

}  // namespace

Engine::Image* UIShineFXController::Image() {
    if (!image_) {
        image_ = Object().GetComponent<Engine::Image>();
        if (image_ && defaultMaterial) {
            material_ = std::make_shared<Material>(*defaultMaterial);
        }
        SetAtlasRect();
    }
    return image_.Get();
}

void UIShineFXController::SetAtlasRect() {
    Parameter rect{0, 0, 1, 1};
    if (Engine::Image* image = image_.Get()) {
        const std::shared_ptr<Engine::Sprite>& sprite = image->Sprite();
        if (sprite && sprite->Packed()) {
            const Engine::Rect area = sprite->TextureRect();
            const float width = static_cast<float>(sprite->Texture()->Width());
            const float height = static_cast<float>(sprite->Texture()->Height());
            rect = {area.x / width, area.y / height, (area.x + area.width) / width,
                    (area.y + area.height) / height};
        }
    }
    (*material_)["AtlasRect"] = rect;
}

void UIShineFXController::UpdateMaterialProperties() {
    Image();
    Material& material = *material_;
    material["ShineColor"] = {shineColor.r, shineColor.g, shineColor.b, shineColor.a};
    material["ShineOffset"] = {shineOffset};
    material["ShineDirection"] = {shineDirection * DegreesToRadians};
    material["ShineOrigin"] = {shineOrigin};
    material["HeadLength"] = {headLength};
    material["HeadFalloff"] = {headFalloff};
    material["TailLength"] = {tailLength};
    material["TailFalloff"] = {tailFalloff};
}

void UIShineFXController::OnDisable() {
    image_ = {};
}

}  // namespace Tovak::Application
