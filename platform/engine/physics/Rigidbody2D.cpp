/*
 * Keeps a body's state in two places: the component's own fields while it is detached, and the
 * Box2D body while a PhysicsScene2D simulates it. A null body_ means detached. Attach writes the
 * fields into Box2D and Detach reads the velocities back. Around each step PushPlace moves the
 * Box2D body if the transform was changed, and PullPlace copies the result to the transform;
 * placed_ and placedAngle_ remember the place on which the two last agreed.
 */
#include "platform/engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PhysicsScene2D.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Engine {

namespace {

constexpr float DegreesPerRadian = 57.29577951308232f;

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      bodyType_(other.bodyType_),
      gravityScale_(other.gravityScale_),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_),
      constraints_(other.constraints_),
      asleep_(other.asleep_) {}

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (*body_ != nullptr) {
        (*body_)->SetType(ToBox2D(type));
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (*body_ != nullptr) {
        (*body_)->SetGravityScale(scale);
    }
}

Vector2 Rigidbody2D::Velocity() const {
    if (*body_ == nullptr) {
        return velocity_;
    }
    const b2Vec2 velocity = (*body_)->GetLinearVelocity();
    return {velocity.x, velocity.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (*body_ != nullptr) {
        (*body_)->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
    }
}

float Rigidbody2D::AngularVelocity() const {
    return *body_ == nullptr ? angularVelocity_ : (*body_)->GetAngularVelocity() * DegreesPerRadian;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (*body_ != nullptr) {
        (*body_)->SetAngularVelocity(degreesPerSecond / DegreesPerRadian);
    }
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = constraints;
    if (*body_ != nullptr) {
        (*body_)->SetFixedRotation(Has(constraints, RigidbodyConstraints2D::FreezeRotation));
        // Motion along an axis just frozen stops at once; a detached body gets this from PushPlace
        // in Attach.
        HoldFrozenVelocity();
    }
}

bool Rigidbody2D::IsAwake() const {
    return *body_ == nullptr ? !asleep_ : (*body_)->IsAwake();
}

void Rigidbody2D::WakeUp() {
    asleep_ = false;
    if (*body_ != nullptr) {
        (*body_)->SetAwake(true);
    }
}

void Rigidbody2D::Sleep() {
    if (*body_ != nullptr) {
        (*body_)->SetAwake(false);
        return;
    }
    // Matches Box2D, which zeroes the velocities of a body put to sleep.
    asleep_ = true;
    velocity_ = {};
    angularVelocity_ = 0;
}

// Requires an attached body. Velocity (3, -2) with X frozen becomes (0, -2).
void Rigidbody2D::HoldFrozenVelocity() {
    b2Body& body = **body_;
    b2Vec2 velocity = body.GetLinearVelocity();
    if (Has(constraints_, RigidbodyConstraints2D::FreezePositionX)) {
        velocity.x = 0;
    }
    if (Has(constraints_, RigidbodyConstraints2D::FreezePositionY)) {
        velocity.y = 0;
    }
    // Written only on a change, since Box2D wakes a body given a nonzero velocity.
    if (velocity != body.GetLinearVelocity()) {
        body.SetLinearVelocity(velocity);
    }
    if (Has(constraints_, RigidbodyConstraints2D::FreezeRotation) && body.GetAngularVelocity() != 0) {
        body.SetAngularVelocity(0);
    }
}

void Rigidbody2D::OnEnable() {
    // With no enabled scene above, the body stays detached; the scene adds it in its own OnEnable.
    if (auto* scene = Object().GetComponentInParent<PhysicsScene2D>();
        scene != nullptr && scene->IsActiveAndEnabled()) {
        scene->Add(*this);
    }
}

void Rigidbody2D::OnDisable() {
    if (*scene_ != nullptr) {
        (*scene_)->Remove(*this);
    }
}

void Rigidbody2D::Attach(PhysicsScene2D& scene, b2Body& body) {
    *scene_ = &scene;
    *body_ = &body;
    // The type goes first: a new Box2D body is static, and static bodies ignore velocities.
    body.SetType(ToBox2D(bodyType_));
    body.SetGravityScale(gravityScale_);
    body.SetLinearVelocity(b2Vec2(velocity_.x, velocity_.y));
    body.SetAngularVelocity(angularVelocity_ / DegreesPerRadian);
    body.SetFixedRotation(Has(constraints_, RigidbodyConstraints2D::FreezeRotation));
    *placed_ = Vector2(body.GetPosition().x + 1, 0);  // any place but the body's: the first push moves it
    PushPlace();
    RebuildShapes();
    // Must follow PushPlace, which wakes the body. The stored flag is spent here; from now on
    // Box2D holds the sleep state.
    body.SetAwake(!asleep_);
    asleep_ = false;
}

void Rigidbody2D::Detach() {
    if (*body_ != nullptr) {
        // Read while body_ is still set; once it is null these getters return the stored fields.
        velocity_ = Velocity();
        angularVelocity_ = AngularVelocity();
    }
    *body_ = nullptr;
    *scene_ = nullptr;
}

void Rigidbody2D::RebuildShapes() {
    b2Body* body = *body_;
    if (body == nullptr) {
        return;
    }
    // Each DestroyFixture takes the head off the list. It ends the fixture's contacts too, so a
    // body still touching another after the rebuild begins that contact anew in a later step.
    while (b2Fixture* fixture = body->GetFixtureList()) {
        body->DestroyFixture(fixture);
    }
    // The scale is sampled here, so a later change of it reaches the fixtures at the next rebuild.
    const Vector3 scale = GetTransform().LossyScale();
    for (const Collider2D* collider : Object().GetComponents<Collider2D>()) {
        if (collider->IsActiveAndEnabled()) {
            collider->AddTo(*body, {scale.x, scale.y});
        }
    }
}

void Rigidbody2D::PushPlace() {
    const Vector3 position = GetTransform().Position();
    const float angle = GetTransform().EulerAngles().z;
    // DeltaAngle compares around the circle, so 360 equals 0. Even an unmoved body has its frozen
    // velocities cleared, since they may have been set after the last step.
    if (Vector2(position.x, position.y) == *placed_ &&
        Mathf::Approximately(Mathf::DeltaAngle(angle, *placedAngle_), 0)) {
        HoldFrozenVelocity();
        return;
    }
    // Moved by hand, a sleeping body wakes where it now stands.
    (*body_)->SetTransform(b2Vec2(position.x, position.y), angle / DegreesPerRadian);
    (*body_)->SetAwake(true);
    *placed_ = {position.x, position.y};
    *placedAngle_ = angle;
    HoldFrozenVelocity();
}

void Rigidbody2D::PullPlace() {
    b2Body& body = **body_;
    if (constraints_ != RigidbodyConstraints2D::None) {
        // What the step moved along a frozen axis goes back to where the step found it.
        b2Vec2 held = body.GetPosition();
        // With X frozen at 2 and the step ending at 2.3, x returns to 2 while y keeps its new
        // value.
        if (Has(constraints_, RigidbodyConstraints2D::FreezePositionX)) {
            held.x = placed_->x;
        }
        if (Has(constraints_, RigidbodyConstraints2D::FreezePositionY)) {
            held.y = placed_->y;
        }
        const float turn = Has(constraints_, RigidbodyConstraints2D::FreezeRotation)
                               ? *placedAngle_ / DegreesPerRadian
                               : body.GetAngle();
        if (held != body.GetPosition() || turn != body.GetAngle()) {
            body.SetTransform(held, turn);
        }
        HoldFrozenVelocity();
    }
    const b2Vec2 place = body.GetPosition();
    const float angle = body.GetAngle() * DegreesPerRadian;
    Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    // Box2D knows no z, so the transform's own is kept.
    transform.SetPosition({place.x, place.y, position.z});
    // The angle remembered below is read back from the transform, the same form PushPlace will
    // compare, so rounding in the conversion doesn't pass for a move by hand.
    transform.SetRotation(Quaternion::Euler({0, 0, angle}));
    *placed_ = {place.x, place.y};
    *placedAngle_ = transform.EulerAngles().z;
}

}  // namespace Tovak::Engine
