/*
 * Gives the renderer a cached, altered copy of the image's material and leaves the base material
 * as it is.
 */
#include "framework/layout/UIMaskCutout.h"

#include "platform/engine/graphics/Material.h"

namespace Tovak::Framework {

namespace {

int StencilComp() {
    static const int id = Engine::Material::PropertyToID("_StencilComp");
    return id;
}

}  // namespace

std::shared_ptr<Engine::Material> UIMaskCutout::MaterialForRendering() const {
    std::shared_ptr<Engine::Material> base = Image::MaterialForRendering();
    if (base == nullptr) {
        return base;
    }
    Cache& cache = *cache_;
    // Bases are compared by pointer. The cache shares ownership of its base, so a new material
    // cannot take over that address and match.
    if (cache.base != base || cache.cutout == nullptr) {
        cache.base = base;
        cache.cutout = std::make_shared<Engine::Material>(*base);
        cache.cutout->SetInt(StencilComp(), 6);
    }
    return cache.cutout;
}

}  // namespace Tovak::Framework
