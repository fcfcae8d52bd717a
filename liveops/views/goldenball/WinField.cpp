#include "liveops/views/goldenball/WinField.h"

#include "liveops/views/goldenball/Ball.h"

namespace Tovak::Views {

void WinField::Enter(Ball& ball, Application::IGoldenBallDropViewModel& model) const {
    model.TriggerHit(ball.tubeIndex, index_, value_, ball.bumpersHits);
}

}  // namespace Tovak::Views
