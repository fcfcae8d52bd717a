#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"

class b2Body;

namespace Tovak::Engine {

class PhysicsScene2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// The axes a body is held on: a frozen position axis keeps its place and has no velocity along it, a frozen
// rotation keeps its turn; neither gravity nor a contact moves a body along what is frozen.
enum class RigidbodyConstraints2D : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Has(RigidbodyConstraints2D constraints, RigidbodyConstraints2D axis) {
    return (static_cast<unsigned>(constraints) & static_cast<unsigned>(axis)) == static_cast<unsigned>(axis);
}

// A body of the 2D physics: simulated by the nearest enabled PhysicsScene2D at or above its object while it
// is enabled, with the shapes of its object's enabled colliders. Its place is its transform's world x and y
// and its turn about z; z stays as it is. Velocities are in world units and degrees per second, and are kept
// while it is not simulated. A body at rest falls asleep (Box2D's rule) and is not moved until something
// wakes it: a contact, a velocity, a move by hand, or WakeUp.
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

    RigidbodyConstraints2D Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D constraints);

    // Whether it is awake; a body not simulated now reads as it will join a scene (awake unless put to sleep
    // since it left one).
    bool IsAwake() const;
    void WakeUp();
    // Asleep, at rest, until something wakes it.
    void Sleep();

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
    // The transform's place into the body when something else moved it, and back after a step; the place
    // before the step holds the frozen axes.
    void PushPlace();
    void PullPlace();
    void HoldFrozenVelocity();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    Vector2 velocity_;
    float angularVelocity_ = 0;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    bool asleep_ = false;
    NotCopied<b2Body*> body_;
    NotCopied<PhysicsScene2D*> scene_;
    NotCopied<Vector2> placed_;
    NotCopied<float> placedAngle_;
};

}  // namespace Tovak::Engine
