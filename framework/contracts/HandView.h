#pragma once

#include "framework/contracts/IHandHandle.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// The animated pointing hand of the guidance, a component of a hand template. Initialize places it over the
// target's screen position with the rotation (Euler degrees), keeps its size whatever its parent's scale,
// follows the target and destroys itself when the target goes.
class HandView : public Engine::Component, public IHandHandle {
public:
    virtual void Initialize(Engine::Vector3 rotation, Engine::Transform& target) = 0;

protected:
    HandView() = default;
    HandView(const HandView& other) : Engine::Component(other) {}
};

}  // namespace Tovak::Framework
