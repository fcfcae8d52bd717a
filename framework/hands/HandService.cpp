/*
 * Picks one of two hand templates for a target, instantiates it and turns it by direction. An
 * overlay hand is made under the service's own object and the others under the target, but both
 * are initialized with the target's transform.
 */
#include "framework/hands/HandService.h"

#include <stdexcept>

#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Framework {

Engine::Vector3 HandService::GetRotation(HandDirection direction) {
    switch (direction) {
        case HandDirection::UpLeft:
            return {0, 180, 0};
        case HandDirection::UpRight:
            return {0, 0, 0};
        case HandDirection::Left:
            return {0, 0, -110};
        case HandDirection::Right:
            return {180, 0, 68};
    }
    // A value not listed above gets no rotation, the same as UpRight.
    return {0, 0, 0};
}

bool HandService::IsOnCanvas(const Engine::SceneObject& target) {
    return dynamic_cast<const Engine::RectTransform*>(&target.Transform()) != nullptr &&
           target.GetComponentInParent<Engine::Canvas>(true) != nullptr;
}

Engine::Ref<HandView> HandService::AddHand(Engine::SceneObject& target, HandDirection direction,
                                           bool isOverlay) {
    // The overlay flag wins over the canvas test, so a canvas target still gets the sprite hand
    // when it is set.
    const Engine::Ref<HandView>& hand = isOverlay || !IsOnCanvas(target) ? _spriteHand : _imageHand;
    if (!hand) {
        throw std::logic_error("HandService: the hand template is missing");
    }
    HandView& copy = Engine::Instantiate(*hand, isOverlay ? Object() : target);
    copy.Initialize(GetRotation(direction), target.Transform());
    return Engine::Ref<HandView>(&copy);
}

}  // namespace Tovak::Framework
