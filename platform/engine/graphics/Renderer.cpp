/*
 * Settles which material a renderer draws with: the one set, its own copy, or the class's default.
 * A flag records whether the held material is already its own copy.
 */
#include "platform/engine/graphics/Renderer.h"

#include "platform/engine/graphics/Material.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Engine {

std::shared_ptr<Engine::Material> Renderer::SharedMaterial() const {
    return material_ != nullptr ? material_ : DefaultMaterial();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Engine::Material> material) {
    // The flag is cleared even when the same material is set again, so the next Material() call
    // copies afresh.
    SetLook(material_, std::move(material));
    *ownsMaterial_ = false;
}

std::shared_ptr<Engine::Material> Renderer::Material() {
    if (!*ownsMaterial_) {
        // Copying through SharedMaterial() covers a null material_, which copies the default.
        material_ = std::make_shared<Engine::Material>(*SharedMaterial());
        material_->SetName(material_->Name() + " (Instance)");
        *ownsMaterial_ = true;
    }
    return material_;
}

Bounds Renderer::WorldBounds() const {
    return {GetTransform().Position(), Vector3::Zero()};
}

const std::shared_ptr<Engine::Material>& Renderer::DefaultMaterial() const {
    return Engine::Material::DefaultSprite();
}

}  // namespace Tovak::Engine
