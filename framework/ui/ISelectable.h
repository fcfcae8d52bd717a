/*
 * Gives code that plays state looks one read-only view of a control, whether it is a button or a
 * toggle.
 */
#pragma once

#include <vector>

#include "framework/ui/TintMaterials.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/widgets/AnimationTriggers.h"
#include "platform/engine/ui/widgets/ColorBlock.h"

namespace Tovak::Framework {

// A control whose state transitions play on its main graphic and on further graphics together.
class ISelectable {
public:
    virtual ~ISelectable() = default;

    virtual Engine::Graphic* targetGraphic() const = 0;
    virtual const Engine::ColorBlock& colors() const = 0;
    virtual Engine::Image* image() const = 0;
    // Can be null, so check it before use.
    virtual Engine::Animator* animator() const = 0;
    virtual const Engine::AnimationTriggers& animationTriggers() const = 0;
    // Owned by the control, so the reference must not outlive it; entries may be empty and are
    // checked one by one.
    virtual const std::vector<Engine::Ref<Engine::Graphic>>& targetGraphics() const = 0;
    virtual const TintMaterials& tintMaterials() const = 0;
};

}  // namespace Tovak::Framework
