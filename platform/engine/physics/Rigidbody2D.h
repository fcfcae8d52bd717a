#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"

class b2Body;

namespace Tovak::Engine {

class PhysicsScene2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// A body of the 2D physics: simulated by the nearest enabled PhysicsScene2D at or above its object while it
// is enabled, with the shapes of its object's enabled colliders. Its place is its transform's world x and y
// and its turn about z; z stays as it is. Velocities are in world units and degrees per second, and are kept
// while it is not simulated.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Whether a physics scene simulates it now.
    bool IsSimulated() const { return *body_ != nullptr; }
    PhysicsScene2D* Scene() const { return *scene_; }

    // Builds its shapes again from its object's colliders (colliders call it as they come and go).
    void RebuildShapes();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene2D;

    void Attach(PhysicsScene2D& scene, b2Body& body);
    void Detach();
    // The transform's place into the body when something else moved it, and back after a step.
    void PushPlace();
    void PullPlace();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    Vector2 velocity_;
    float angularVelocity_ = 0;
    NotCopied<b2Body*> body_;
    NotCopied<PhysicsScene2D*> scene_;
    NotCopied<Vector2> placed_;
    NotCopied<float> placedAngle_;
};

}  // namespace Tovak::Engine
