/*
 * Turns a ball's entry into a basket's trigger area into a hit on the model and the ball's return
 * to the pool.
 */
#include "liveops/views/goldenball/WinField.h"

#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Views {

void WinField::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (Ball* ball = other.Object().GetComponent<Ball>()) {
        Land(*ball);
    }
}

void WinField::Land(Ball& ball) {
    // Without a pool the hit is not reported either.
    if (pool_ == nullptr) {
        return;
    }
    if (model_ != nullptr) {
        model_->TriggerHit(ball.tubeIndex, index_, value_, ball.bumpersHits);
    }
    // The return comes last, since the hit is read from the ball's own fields.
    pool_->Return(ball);
}

}  // namespace Tovak::Views
