/*
 * Moves one background ball by keeping its own direction and speed and writing them to the body at
 * every physics step. Collisions change that direction, not the body's velocity, so the motion
 * stays at the drawn speed whatever the physics solver does.
 */
#include "bingo/views/background/TA_BGAnimations_Ball.h"

#include <string>

#include "platform/core/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

using Tovak::Core::Random;
using Tovak::Engine::Vector2;
using Tovak::Engine::Vector3;

void TA_BGAnimations_Ball::OnStart() {
    // Fetched before AddSpin, which does nothing without a body.
    _rigidBody = Object().GetComponent<Tovak::Engine::Rigidbody2D>();
    AddSpin();
    Random& random = Random::Shared();
    const float a = random.Range(-1, 1);
    const float b = random.Range(-1, 1);
    const Vector3 direction{a, b, 0};
    _moveVelocity = direction.Magnitude() > 0.00001f ? direction.Normalized() : Vector3::Zero();
    const float x = random.Range(-7, 7);
    const float y = random.Range(-9, 8);
    // The upper bound is excluded, so the depth is -3, 0 or 3.
    const float z = 3.0f * static_cast<float>(random.Next(-1, 2));
    GetTransform().SetLocalPosition({x, y, z});
    const auto scale =
        static_cast<float>(random.Next(static_cast<int>(_scaleRange.x), static_cast<int>(_scaleRange.y)));
    GetTransform().SetLocalScale({scale, scale, scale});
    DrawSpeed();
}

void TA_BGAnimations_Ball::OnPhysicsStep() {
    if (_rigidBody) {
        const Vector3 velocity = _moveVelocity * _speed;
        _rigidBody->SetVelocity({velocity.x, velocity.y});
    }
}

void TA_BGAnimations_Ball::OnCollisionEnter2D(const Tovak::Engine::Collision2D& collision) {
    const Vector3 normal{collision.normal.x, collision.normal.y, 0};
    // Mirrors the direction about the contact's normal, keeping its length: (0.6, 0.8) against a
    // normal of (-1, 0) becomes (-0.6, 0.8).
    _moveVelocity = _moveVelocity - normal * (2 * Vector3::Dot(_moveVelocity, normal));
    if (collision.otherName.find("Wall") != std::string::npos) {
        AddSpin();
        DrawSpeed();
    }
}

// The torque of a sphere seen from the front: three components drawn, the one about the screen's normal
// turns the ball.
void TA_BGAnimations_Ball::AddSpin() {
    Random& random = Random::Shared();
    // Drawn and dropped, so each spin takes three numbers from the shared generator.
    static_cast<void>(random.Range(-_rotationForce, _rotationForce));
    static_cast<void>(random.Range(-_rotationForce, _rotationForce));
    const float spin = random.Range(-_rotationForce, _rotationForce);
    if (_rigidBody) {
        // Added to the current spin, so successive wall hits can speed the ball up or slow it
        // down.
        _rigidBody->SetAngularVelocity(_rigidBody->AngularVelocity() + spin);
    }
}

void TA_BGAnimations_Ball::DrawSpeed() {
    _speed = Random::Shared().Range(_speedRange.x, _speedRange.y);
}
