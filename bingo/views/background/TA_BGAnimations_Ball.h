#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/ICollisionReceiver2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"

// A background ball drifting in the screen plane at a random speed, spinning about the screen's normal, and
// bouncing off what it hits; a wall gives it a new spin and speed. No namespace: a scene component.
class TA_BGAnimations_Ball : public Tovak::Engine::Component,
                             public Tovak::Engine::ICollisionReceiver2D,
                             public Tovak::Engine::IPhysicsStepReceiver2D {
public:
    Tovak::Engine::Ref<Tovak::Engine::Rigidbody2D> _rigidBody;
    // Bound of the random spin added, in degrees per second.
    float _rotationForce = 45;
    Tovak::Engine::Vector3 _moveVelocity;
    Tovak::Engine::Vector2 _speedRange{0.8f, 1.5f};
    Tovak::Engine::Vector2 _scaleRange{110, 130};
    float _speed = 0;
    using Level = Tovak::Di::Level<TA_BGAnimations_Ball>;

    void OnPhysicsStep() override;
    void OnCollisionEnter2D(const Tovak::Engine::Collision2D& collision) override;

protected:
    void OnStart() override;

private:
    void AddSpin();
    void DrawSpeed();
};
