#pragma once

#include <memory>

#include "platform/engine/graphics/Material.h"

namespace Tovak::Framework {

// The UI materials of a control's states; any may be absent (the graphics' default material).
struct TintMaterials {
    std::shared_ptr<Engine::Material> normalMaterial;
    std::shared_ptr<Engine::Material> pressedMaterial;
    std::shared_ptr<Engine::Material> disabledMaterial;
};

}  // namespace Tovak::Framework
