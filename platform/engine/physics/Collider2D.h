#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"

class b2Body;

namespace Tovak::Engine {

// A shape of the Rigidbody2D on the same object, in the object's local units (scaled by its transform's
// lossy scale), centred at an offset. Friction and bounciness (restitution) are mixed Box2D's way. A trigger
// collider is an area: bodies pass through it, and one that comes to overlap it is told (ITriggerReceiver2D).
class Collider2D : public Component {
public:
    static constexpr bool runsEachFrame = false;

    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    float Density() const { return density_; }
    void SetDensity(float density);
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);

protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }
    void Changed();

private:
    friend class Rigidbody2D;
    // Adds its fixture to the body; scale is the object's lossy scale.
    virtual void AddTo(b2Body& body, Vector2 scale) const = 0;

    Vector2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;
    bool isTrigger_ = false;
};

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    void AddTo(b2Body& body, Vector2 scale) const override;
    float radius_ = 0.5f;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);

private:
    void AddTo(b2Body& body, Vector2 scale) const override;
    Vector2 size_{1, 1};
};

}  // namespace Tovak::Engine
