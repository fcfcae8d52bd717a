/*
 * Turns collider settings into Box2D fixtures. A setter, or enabling and disabling, goes through
 * Changed to the Rigidbody2D on the same object, which drops its fixtures and has each enabled
 * collider add a new one through AddTo.
 */
#include "platform/engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <box2d/box2d.h>

#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

namespace {

void AddFixture(b2Body& body, const b2Shape& shape, const Collider2D& collider) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = collider.Friction();
    fixture.restitution = collider.Bounciness();
    fixture.density = collider.Density();
    fixture.isSensor = collider.IsTrigger();
    // The physics scene tells a trigger's overlaps with the colliders on both sides.
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    // Box2D clones the shape here, so the caller's local shape may go out of scope.
    body.CreateFixture(&fixture);
}

}  // namespace

// Without a body on the object this does nothing; the stored setting is read when AddTo next runs.
void Collider2D::Changed() {
    if (auto* body = Object().GetComponent<Rigidbody2D>()) {
        body->RebuildShapes();
    }
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    Changed();
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    Changed();
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    Changed();
}

void Collider2D::SetDensity(float density) {
    density_ = density;
    Changed();
}

void Collider2D::SetIsTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    Changed();
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    Changed();
}

void CircleCollider2D::AddTo(b2Body& body, Vector2 scale) const {
    b2CircleShape circle;
    // A circle can't be stretched, so the larger axis wins: radius 0.5 at scale (2, -3) gives 1.5.
    // The offset keeps the scale's sign, so a mirrored object mirrors its shape's place.
    circle.m_radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
    circle.m_p.Set(Offset().x * scale.x, Offset().y * scale.y);
    AddFixture(body, circle, *this);
}

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    Changed();
}

void BoxCollider2D::AddTo(b2Body& body, Vector2 scale) const {
    b2PolygonShape box;
    // SetAsBox takes half extents: size (1, 1) at scale (4, 2) gives 2 and 1.
    box.SetAsBox(size_.x * std::abs(scale.x) / 2, size_.y * std::abs(scale.y) / 2,
                 b2Vec2(Offset().x * scale.x, Offset().y * scale.y), 0);
    AddFixture(body, box, *this);
}

}  // namespace Tovak::Engine
