#pragma once

#include <memory>

#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/views/goldenball/Ball.h"
#include "platform/engine/physics/ICollisionReceiver2D.h"
#include "platform/engine/scene/Component.h"

namespace Tovak::Views {

// A basket at the bottom of the board, a trigger area: its index and its shown value (the basket's base
// points times the multiplier); a ball that enters the area is told to the model once and goes back to the
// pool, which takes it off the board.
class WinField : public Engine::Component, public Engine::ITriggerReceiver2D {
public:
    static constexpr bool runsEachFrame = false;

    int Index() const { return index_; }
    int Value() const { return value_; }
    void SetIndex(int index) { index_ = index; }
    void SetValue(int value) { value_ = value; }
    // The board's model and ball pool, which the landings go to.
    void SetBoard(std::shared_ptr<Application::IGoldenBallDropViewModel> model,
                  std::shared_ptr<Ball::Pool> pool) {
        model_ = std::move(model);
        pool_ = std::move(pool);
    }

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    // Tells the model of the ball landed here, with this basket's value, and takes it off the board.
    void Land(Ball& ball);

private:
    int index_ = 0;
    int value_ = 0;
    std::shared_ptr<Application::IGoldenBallDropViewModel> model_;
    std::shared_ptr<Ball::Pool> pool_;
};

}  // namespace Tovak::Views
