#pragma once

#include <memory>
#include <string>

#include "framework/ui/ISelectable.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/ui/widgets/Selectable.h"

namespace Tovak::Framework {

// What a control shows in a selection state: the colour (times the colour block's multiplier), sprite,
// trigger and material.
struct StateLook {
    Engine::Color color;
    std::shared_ptr<Engine::Sprite> sprite;
    std::string trigger;
    std::shared_ptr<Engine::Material> material;

    static StateLook Of(const Engine::Selectable& selectable, const TintMaterials& materials,
                        Engine::SelectionState state);
    // Plays the look by the control's transition kind.
    void Play(const ISelectable& selectable, Engine::SelectableTransition transition, bool instant) const;
};

}  // namespace Tovak::Framework
