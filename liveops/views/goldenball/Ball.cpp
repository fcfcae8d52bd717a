/*
 * Holds a ball's cycle between pool and board. A spawned ball is placed, frozen and cleared of its
 * last drop's counts, Drop shifts it, shows it and frees its body, and despawning or destroying it
 * takes it off the pool's active list. That list holds plain pointers, so both ways out must erase
 * from it.
 */
#include "liveops/views/goldenball/Ball.h"

#include <algorithm>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Views {

std::shared_ptr<Engine::SceneTemplate> Ball::Template() {
    return Engine::SceneTemplate::Build("Ball", [](Engine::SceneObject& root) {
        root.AddComponent<Engine::Rigidbody2D>().SetConstraints(Engine::RigidbodyConstraints2D::FreezeAll);
        auto& collider = root.AddComponent<Engine::CircleCollider2D>();
        collider.SetRadius(Radius);
        collider.SetBounciness(0.3f);
        collider.SetFriction(0.1f);
        root.AddComponent<Ball>();
        root.SetActive(false);
    });
}

void Ball::Pool::OnSpawned(Ball& ball, Engine::Vector3 place) {
    Engine::Transform& transform = ball.Object().Transform();
    transform.SetLocalPosition(place);
    transform.SetLocalRotation(Engine::Quaternion::Identity());
    if (auto* body = ball.Object().GetComponent<Engine::Rigidbody2D>()) {
        body->SetConstraints(Engine::RigidbodyConstraints2D::FreezeAll);
        // A reused body may still hold the speed and spin of its last fall, which would show once
        // Drop lifts the constraints.
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    ball.tubeIndex = -1;
    ball.bumpersHits = 0;
    ball.lowestY = 0;
    ball.lowSince = -1;
    ball.nudges = 0;
    active_.push_back(&ball);
}

void Ball::Drop(int tube, Engine::Vector3 offset) {
    tubeIndex = tube;
    Engine::Transform& transform = Object().Transform();
    // The offset is added to the place set at spawn, so a second Drop without a new spawn would
    // shift the ball again.
    transform.SetLocalPosition(transform.LocalPosition() + offset);
    Object().SetActive(true);
    if (auto* body = Object().GetComponent<Engine::Rigidbody2D>()) {
        body->SetConstraints(Engine::RigidbodyConstraints2D::None);
        body->WakeUp();
    }
}

void Ball::Pool::OnDespawned(Ball& ball) {
    std::erase(active_, &ball);
}

void Ball::Pool::OnDestroyed(Ball& ball) {
    std::erase(active_, &ball);
}

void Ball::Pool::Return(Ball& ball) {
    Despawn(ball.Object().SharedComponent(ball));
}

std::vector<Ball*> Ball::Pool::Active() const {
    // Returned by value, so a caller can send balls back to the pool while it walks the list.
    return active_;
}

}  // namespace Tovak::Views
