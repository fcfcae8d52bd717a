#include "liveops/views/goldenball/Ball.h"

#include <string>

#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Views {

Ball& Ball::Pool::Make() {
    Engine::SceneObject& object = parent_->CreateChild("Ball_" + std::to_string(all_.size()));
    object.AddComponent<Engine::Rigidbody2D>();
    auto& collider = object.AddComponent<Engine::CircleCollider2D>();
    collider.SetRadius(Radius);
    collider.SetBounciness(0.3f);
    collider.SetFriction(0.1f);
    Ball& ball = object.AddComponent<Ball>();
    object.SetActive(false);
    all_.push_back(&ball);
    return ball;
}

void Ball::Pool::Prewarm(int count) {
    while (static_cast<int>(all_.size()) < count) {
        Make();
    }
}

Ball& Ball::Pool::Get() {
    for (Ball* ball : all_) {
        if (!ball->Object().ActiveSelf()) {
            return *ball;
        }
    }
    return Make();
}

void Ball::Pool::Return(Ball& ball) {
    ball.Object().SetActive(false);
    ball.tubeIndex = -1;
    ball.bumpersHits = 0;
}

std::vector<Ball*> Ball::Pool::Active() const {
    std::vector<Ball*> active;
    for (Ball* ball : all_) {
        if (ball->Object().ActiveSelf()) {
            active.push_back(ball);
        }
    }
    return active;
}

}  // namespace Tovak::Views
