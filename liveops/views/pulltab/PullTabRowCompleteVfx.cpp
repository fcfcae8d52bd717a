/*
 * Runs a won row's completion effect as one tween sequence that writes the fill and the check
 * scale into this object, where the row reads them to draw. Play, ResetState and
 * ShowCompletedState each begin with Stop, so at most one sequence writes at a time. The tweens
 * capture this object, so the sequence must end before the object does.
 */
#include "liveops/views/pulltab/PullTabRowCompleteVfx.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/Tweens.h"

namespace Tovak::Views {

PullTabRowCompleteVfx::PullTabRowCompleteVfx() : PullTabRowCompleteVfx(Settings()) {}

PullTabRowCompleteVfx::PullTabRowCompleteVfx(Settings settings) : settings_(settings) {
    ApplyReset();
}

PullTabRowCompleteVfx::~PullTabRowCompleteVfx() {
    // Killed without completing: its setters write into this object.
    sequence_.Kill();
}

float PullTabRowCompleteVfx::Duration() const {
    return sequence_.IsActive() ? sequence_.Duration() : 0;
}

void PullTabRowCompleteVfx::Stop() {
    if (sequence_.IsActive()) {
        // Completing writes the tweens' end values into the fields, so callers set their own
        // values after Stop; the other order would lose them.
        sequence_.Kill(true);
    }
    // With an empty sequence Duration reports 0 again.
    sequence_ = Tween::Sequence();
}

void PullTabRowCompleteVfx::ApplyReset() {
    rainbowShown_ = false;
    fill_ = settings_.FillStart;
    checkShown_ = false;
    checkScale_ = settings_.CheckStartScale;
}

void PullTabRowCompleteVfx::ResetState() {
    Stop();
    ApplyReset();
}

void PullTabRowCompleteVfx::ShowCompletedState() {
    Stop();
    rainbowShown_ = true;
    checkShown_ = true;
    fill_ = settings_.FillEnd;
    checkScale_ = 1;
}

void PullTabRowCompleteVfx::Play() {
    Stop();
    ApplyReset();
    rainbowShown_ = true;
    // Made visible now at its start scale, so it is not seen until it grows.
    checkShown_ = true;
    const auto scaleTo = [this](float end, float duration) {
        return Tween::To([this] { return checkScale_; }, [this](float value) { checkScale_ = value; }, end,
                         duration)
            .SetEase(settings_.CheckEase);
    };
    sequence_ = Tween::NewSequence();
    sequence_.AppendInterval(settings_.FillDelay);
    sequence_.Append(Tween::To([this] { return fill_; }, [this](float value) { fill_ = value; },
                               settings_.FillEnd, settings_.FillDuration)
                         .SetEase(settings_.FillEase));
    sequence_.AppendInterval(settings_.CheckDelayAfterFill);
    sequence_.Append(scaleTo(settings_.FirstOvershootScale, settings_.FirstPopDuration));
    sequence_.Append(scaleTo(1, settings_.BounceStepDuration));
    // An overshoot scale of 1 or less gives 0 here, so the bounces hold at 1 and only take time.
    // 1.2 gives 0.2, then peaks of 1 + 0.2 * 0.6 = 1.12 and 1 + 0.2 * 0.36 = 1.072.
    const float overshoot = std::max(settings_.FirstOvershootScale, 1.0F) - 1;
    for (int bounce = 1; bounce <= settings_.BounceCount; ++bounce) {
        sequence_.Append(scaleTo(1 + overshoot * std::pow(settings_.BounceDecay, static_cast<float>(bounce)),
                                 settings_.BounceStepDuration));
        sequence_.Append(scaleTo(1, settings_.BounceStepDuration));
    }
}

}  // namespace Tovak::Views
