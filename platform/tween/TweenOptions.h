#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/TimeKind.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Handle.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenTarget.h"

namespace Tovak::Tween {

// The options that tweens and sequences share, each returning the handle so that they chain:
//     Tween::DOLocalMove(transform, to, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
// Options may change while a tween runs and count from its next step; a tween's delay counts only
// before it has started. A callback set again replaces the one before (nullptr clears it).
template <class Self>
class TweenOptions : public Handle {
public:
    // A named ease; Back takes an overshoot, Elastic an amplitude and a period (see EaseParameters).
    Self& SetEase(Ease ease) {
        return Do([&] { ApplyEase(ease); });
    }
    Self& SetEase(Ease ease, float overshoot) {
        return Do([&] { ApplyEase(ease, overshoot); });
    }
    Self& SetEase(Ease ease, float amplitude, float period) {
        return Do([&] { ApplyEase(ease, amplitude, period); });
    }
    // A curve as the ease: its keyed span, first key to last, stands for a loop, and its value is the
    // fraction of the change (it may overshoot).
    Self& SetEase(const Engine::AnimationCurve& curve) {
        return Do([&] { ApplyEase(curve); });
    }
    // Seconds before it starts.
    Self& SetDelay(float seconds) {
        return Do([&] { ApplyDelay(seconds); });
    }
    // Loops to play, -1 without end; below 1 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Do([&] { ApplyLoops(loops, type); });
    }
    // Its own speed: 2 plays twice as fast (on top of the game's time scale when on the scaled clock).
    Self& SetTimeScale(float scale) {
        return Do([&] { ApplyTimeScale(scale); });
    }
    // The clock it runs on: scaled game time (the default) or unscaled time.
    Self& SetUpdate(Core::TimeKind clock) {
        return Do([&] { ApplyUpdate(clock); });
    }
    // The duration given is a speed: units of the change per second (degrees for rotations, the length
    // for paths); the duration follows from the start value at the first step.
    Self& SetSpeedBased(bool speedBased = true) {
        return Do([&] { ApplySpeedBased(speedBased); });
    }
    // What Kill, Complete and IsTweening find it by, and whose destruction ends it.
    Self& SetTarget(const TweenTarget& target) {
        return Do([&] { ApplyTarget(target); });
    }

    Self& OnStart(std::function<void()> callback) {
        return Do([&] { ApplyOnStart(std::move(callback)); });
    }
    Self& OnUpdate(std::function<void()> callback) {
        return Do([&] { ApplyOnUpdate(std::move(callback)); });
    }
    Self& OnStepComplete(std::function<void()> callback) {
        return Do([&] { ApplyOnStepComplete(std::move(callback)); });
    }
    Self& OnComplete(std::function<void()> callback) {
        return Do([&] { ApplyOnComplete(std::move(callback)); });
    }
    Self& OnKill(std::function<void()> callback) {
        return Do([&] { ApplyOnKill(std::move(callback)); });
    }

protected:
    TweenOptions() = default;
    explicit TweenOptions(std::shared_ptr<Detail::TweenCore> core) : Handle(std::move(core)) {}

    template <class F>
    Self& Do(F apply) {
        apply();
        return static_cast<Self&>(*this);
    }
};

}  // namespace Tovak::Tween
