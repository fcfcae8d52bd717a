#pragma once

#include <string>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

// A contact that began: its first point, the normal there (unit length, pointing from the other body towards
// the one that hears it) and the other side.
struct Collision2D {
    Vector2 point;
    Vector2 normal;
    Ref<SceneObject> otherObject;
    Ref<Rigidbody2D> otherRigidbody;
    std::string otherName;
};

// Implemented by components on a body's object that hear its contacts begin (enabled ones only).
class ICollisionReceiver2D {
public:
    virtual ~ICollisionReceiver2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) = 0;
};

// Implemented by components on a body's object that hear a trigger area and another collider come to overlap
// (enabled ones only): both sides hear it, each told the other's collider, once for each overlap that begins.
class ITriggerReceiver2D {
public:
    virtual ~ITriggerReceiver2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) = 0;
};

// Implemented by components on a body's object that act before every physics step (enabled ones only): the
// place for velocities set each step.
class IPhysicsStepReceiver2D {
public:
    virtual ~IPhysicsStepReceiver2D() = default;
    virtual void OnPhysicsStep() = 0;
};

}  // namespace Tovak::Engine
