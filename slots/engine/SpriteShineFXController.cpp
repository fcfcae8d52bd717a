/*
 * Copies the component's shine fields into the material of the sprite renderer on the same object.
 * Enabling and each applied animation lead to UpdateMaterialProperties, which gets the renderer
 * through Image. The first successful lookup there prepares the material and caches the renderer.
 */
#include "slots/engine/SpriteShineFXController.h"

#include "platform/engine/graphics/Material.h"
#include "platform/engine/graphics/ShineBand.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::SlotClient {

Engine::SpriteRenderer* SpriteShineFXController::Image() {
    if (image_) {
        return image_.Get();
    }
    Engine::SpriteRenderer* renderer = Object().GetComponent<Engine::SpriteRenderer>();
    // A missing renderer isn't cached, so the next call looks for it again.
    if (renderer == nullptr) {
        return nullptr;
    }
    image_ = renderer;
    // The copy goes in before the atlas rectangle is written, so the rectangle lands in the
    // material that later updates change.
    if (defaultMaterial) {
        renderer->SetSharedMaterial(std::make_shared<Engine::Material>(*defaultMaterial));
    }
    if (const std::shared_ptr<Engine::Material> material = renderer->SharedMaterial()) {
        Engine::ShineBand::WriteAtlasRect(*material,
                                          Engine::ShineBand::AtlasRectOf(renderer->Sprite().get()));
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
    Engine::ShineBand::OfFields(*this).WriteTo(*material);
}

void SpriteShineFXController::OnEnable() {
    Image();
    UpdateMaterialProperties();
}

}  // namespace Tovak::SlotClient
