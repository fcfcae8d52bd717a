/*
 * Looks up the image on the component's own object, prepares its material once, and from then on
 * copies the shine fields into that material. Enabling and applied animation values both end in
 * UpdateMaterialProperties, which gets the image through Image(), so the preparation comes before
 * the first write whichever call arrives first.
 */
#include "lobby/contracts/views/effects/UIShineFXController.h"

#include "platform/engine/graphics/Material.h"
#include "platform/engine/graphics/ShineBand.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application {

Engine::Image* UIShineFXController::Image() {
    if (image_) {
        return image_.Get();
    }
    Engine::Image* image = Object().GetComponent<Engine::Image>();
    if (image == nullptr) {
        return nullptr;
    }
    image_ = image;
    // Runs only on the lookup that fills image_; later calls return early, so the copy and the
    // values written into it are kept.
    if (defaultMaterial) {
        image->SetMaterial(std::make_shared<Engine::Material>(*defaultMaterial));
    }
    if (const std::shared_ptr<Engine::Material> material = image->Material()) {
        Engine::ShineBand::WriteAtlasRect(*material, Engine::ShineBand::AtlasRectOf(image->Sprite().get()));
    }
    return image;
}

void UIShineFXController::UpdateMaterialProperties() {
    Engine::Image* image = Image();
    const std::shared_ptr<Engine::Material> material = image != nullptr ? image->Material() : nullptr;
    if (!material) {
        return;
    }
    Engine::ShineBand::OfFields(*this).WriteTo(*material);
}

void UIShineFXController::OnEnable() {
    Image();
    UpdateMaterialProperties();
}

}  // namespace Tovak::Application
