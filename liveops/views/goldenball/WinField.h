#pragma once

#include <memory>

#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "platform/engine/scene/Component.h"

namespace Tovak::Views {

class Ball;

// A basket at the bottom of the board: its position and its shown value (the basket's base points times the
// multiplier); a ball that enters it is told to the model once and leaves the board.
class WinField : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    int Index() const { return index_; }
    int Value() const { return value_; }
    void Set(int index, float left, float right) {
        index_ = index;
        left_ = left;
        right_ = right;
    }
    void SetValue(int value) { value_ = value; }
    // Whether a ball at this x is over the basket.
    bool Holds(float x) const { return x >= left_ && x < right_; }
    void Enter(Ball& ball, Application::IGoldenBallDropViewModel& model) const;

private:
    int index_ = 0;
    int value_ = 0;
    float left_ = 0;
    float right_ = 0;
};

}  // namespace Tovak::Views
