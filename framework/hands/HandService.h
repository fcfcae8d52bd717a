#pragma once

#include <memory>
#include <vector>

#include "framework/AMonoService.h"
#include "framework/hands/IHandViewModel.h"
#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// The overlay's pointing hands: a sprite hand in world space over the overlay or over objects that are not on
// a canvas, an image hand on the target's canvas otherwise. Holds no list of its hands.
class HandService final : public AMonoService, public IHandViewModel {
public:
    using Interfaces = Di::Interfaces<IHandViewModel>;

    // The two hand templates, set by the overlay scene.
    Engine::Ref<HandView> _spriteHand;
    Engine::Ref<HandView> _imageHand;
    // What the two hands are made from, kept as long as the service (SetHandTemplates).
    std::vector<std::shared_ptr<Engine::SceneTemplate>> _handTemplates;
    using Level = Di::Level<HandService>;
    using References = Engine::References<&HandService::_spriteHand, &HandService::_imageHand>;

    Engine::Ref<HandView> AddHand(Engine::SceneObject& target, HandDirection direction,
                                  bool isOverlay) override;

    // Euler degrees of the hand for the direction.
    static Engine::Vector3 GetRotation(HandDirection direction);
    // A rect transform with a canvas on it or above it.
    static bool IsOnCanvas(const Engine::SceneObject& target);
};

}  // namespace Tovak::Framework
