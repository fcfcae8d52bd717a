#pragma once

#include "framework/contracts/HandView.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

enum class HandDirection { UpLeft = 0, UpRight = 1, Left = 2, Right = 3 };

// Puts a pointing hand over an object of the screen.
class IHandViewModel {
public:
    virtual ~IHandViewModel() = default;

    // The hand as its handle; it reads as missing once the hand is destroyed (by the caller, or because its
    // target went). With isOverlay it sits under the overlay, else under the target.
    virtual Engine::Ref<HandView> AddHand(Engine::SceneObject& target, HandDirection direction,
                                          bool isOverlay) = 0;
};

}  // namespace Tovak::Framework
