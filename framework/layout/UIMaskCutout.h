#pragma once

#include <memory>

#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Framework {

// An image drawn as a cut-out of the mask above it: it renders with its material's copy whose
// "_StencilComp" is 6 (not equal), so under a mask only the part outside the mask's shape shows. One copy
// is kept per base material and made again only when the base changes. The 2D renderer keeps the property
// without acting on it.
class UIMaskCutout : public Engine::Image {
public:
    std::shared_ptr<Engine::Material> MaterialForRendering() const override;

private:
    struct Cache {
        std::shared_ptr<Engine::Material> base;
        std::shared_ptr<Engine::Material> cutout;
    };
    mutable Engine::NotCopied<Cache> cache_;
};

}  // namespace Tovak::Framework
