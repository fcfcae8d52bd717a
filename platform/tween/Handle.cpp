/*
 * Lets callers read, steer and configure a tween through a handle that may also be empty or
 * outlive the tween's end. Most readings come from the core even after it has ended, with plain
 * defaults for an empty handle. Option setters go through Live and do nothing once the tween has
 * ended. Control calls go through Controllable, which also turns away a tween that a sequence
 * plays.
 */
#include "platform/tween/Handle.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/Console.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tween/Detail/TweenCore.h"

namespace Tovak::Tween {

using Detail::TweenCore;

// The pointer is borrowed from core_ and meant for use within one call; callbacks can end the
// tween between two calls.
TweenCore* Handle::Live() const {
    return core_ != nullptr && !core_->IsKilled() ? core_.get() : nullptr;
}

// Warns only about a live tween in a sequence. An empty handle or an ended tween gives null
// quietly.
TweenCore* Handle::Controllable(const char* operation) const {
    TweenCore* core = Live();
    if (core != nullptr && core->Parent() != nullptr) {
        Core::Console::Warning(std::string(operation) +
                               " of a tween in a sequence does nothing: its sequence plays it");
        return nullptr;
    }
    return core;
}

bool Handle::IsActive() const {
    return Live() != nullptr;
}

bool Handle::IsPlaying() const {
    const TweenCore* core = Live();
    // A tween waiting out its delay counts as playing.
    return core != nullptr && !core->IsPaused();
}

bool Handle::IsComplete() const {
    // Asks core_ rather than Live, because a root tween is killed as soon as it completes.
    return core_ != nullptr && core_->IsCompleted();
}

float Handle::Duration(bool includeLoops) const {
    if (core_ == nullptr) {
        return 0;
    }
    // Infinity for an endless tween that has a length.
    return static_cast<float>(includeLoops ? core_->TotalDuration()
                                           : std::max(core_->settings.duration, 0.0));
}

float Handle::Elapsed(bool includeLoops) const {
    if (core_ == nullptr) {
        return 0;
    }
    return static_cast<float>(includeLoops ? core_->Position() : core_->LoopPosition());
}

float Handle::ElapsedPercentage(bool includeLoops) const {
    if (core_ == nullptr) {
        return 0;
    }
    const double loop = std::max(core_->settings.duration, 0.0);
    // An endless tween has no total to divide by, so it reports progress in its current loop
    // instead. With three loops of 2 seconds at position 5, the total gives about 0.83 and the
    // loop alone 0.5.
    if (includeLoops && core_->LoopCount() >= 0) {
        const double total = core_->TotalDuration();
        // Without length there is nothing to divide by; completion alone decides between 0 and 1.
        if (total <= 0) {
            return core_->IsCompleted() ? 1.0f : 0.0f;
        }
        return static_cast<float>(std::clamp(core_->Position() / total, 0.0, 1.0));
    }
    if (loop <= 0) {
        return core_->IsCompleted() ? 1.0f : 0.0f;
    }
    return static_cast<float>(std::clamp(core_->LoopPosition() / loop, 0.0, 1.0));
}

int Handle::CompletedLoops() const {
    return core_ != nullptr ? core_->CompletedLoops() : 0;
}

float Handle::Delay() const {
    return core_ != nullptr ? static_cast<float>(core_->settings.delay) : 0.0f;
}

float Handle::TimeScale() const {
    return core_ != nullptr ? core_->settings.timeScale : 1.0f;
}

void Handle::Kill(bool complete) {
    if (TweenCore* core = Controllable("Kill")) {
        if (complete) {
            core->Complete();
        }
        // When Complete has already ended the tween, this returns at once and onKill does not run
        // twice.
        core->Kill();
    }
}

void Handle::Complete() {
    if (TweenCore* core = Controllable("Complete")) {
        core->Complete();
    }
}

void Handle::Pause() {
    if (TweenCore* core = Controllable("Pause")) {
        // Advance returns before counting the delay while this is set, so the delay stands still
        // too.
        core->SetPaused(true);
    }
}

void Handle::Play() {
    if (TweenCore* core = Controllable("Play")) {
        core->SetPaused(false);
    }
}

Tasks::Task<void> Handle::WaitForCompletion() const {
    // An empty handle has nothing to complete, so its task comes back already cancelled rather
    // than waiting forever.
    if (core_ == nullptr) {
        Tasks::TaskCompletionSource<void> source;
        Tasks::Task<void> task = source.GetTask();
        source.TrySetCanceled();
        return task;
    }
    return core_->WaitForCompletion();
}

Rx::Observable<Rx::Unit> Handle::OnCompleteAsObservable() const {
    if (core_ == nullptr) {
        return Rx::Observable<>::Empty<Rx::Unit>();
    }
    return core_->CompletionStream();
}

void Handle::ApplyEase(Ease ease) {
    if (TweenCore* core = Live()) {
        core->settings.ease = ease;
        // A curve takes precedence over the ease in EasedFraction, so it has to go for the new
        // ease to show.
        core->settings.curve = nullptr;
    }
}

void Handle::ApplyEase(Ease ease, float overshoot) {
    if (TweenCore* core = Live()) {
        ApplyEase(ease);
        // Stays set when another ease is chosen later, as do the amplitude and period.
        core->settings.easeParameters.overshoot = overshoot;
    }
}

void Handle::ApplyEase(Ease ease, float amplitude, float period) {
    if (TweenCore* core = Live()) {
        ApplyEase(ease);
        core->settings.easeParameters.amplitude = amplitude;
        core->settings.easeParameters.period = period;
    }
}

void Handle::ApplyEase(const Engine::AnimationCurve& curve) {
    if (TweenCore* core = Live()) {
        // The tween holds its own copy, so the caller's curve may change or go away afterwards.
        core->settings.curve = std::make_shared<const Engine::AnimationCurve>(curve);
    }
}

void Handle::ApplyDelay(float seconds) {
    if (TweenCore* core = Live()) {
        // A negative delay becomes 0.
        core->settings.delay = std::max(static_cast<double>(seconds), 0.0);
    }
}

void Handle::ApplyLoops(int loops, LoopType type) {
    if (TweenCore* core = Live()) {
        // Only -1 means endless; 0 or -3 becomes a single loop.
        core->settings.loops = loops == -1 ? -1 : std::max(loops, 1);
        core->settings.loopType = type;
    }
}

void Handle::ApplyTimeScale(float scale) {
    if (TweenCore* core = Live()) {
        // At 0 the tween stands still; a negative scale becomes 0, so time does not run backwards.
        core->settings.timeScale = std::max(scale, 0.0f);
    }
}

void Handle::ApplyUpdate(Core::TimeKind clock) {
    if (TweenCore* core = Live()) {
        core->settings.clock = clock;
    }
}

void Handle::ApplySpeedBased(bool speedBased) {
    if (TweenCore* core = Live()) {
        // Goto turns the speed into a duration at the first move, so the choice has to be made
        // before that.
        if (!core->IsStarted()) {
            core->settings.speedBased = speedBased;
        }
    }
}

void Handle::ApplyTarget(const TweenTarget& target) {
    if (TweenCore* core = Live()) {
        core->settings.target = target;
    }
}

void Handle::ApplyOnStart(std::function<void()> callback) {
    if (TweenCore* core = Live()) {
        // Takes the place of the callback set before. On an ended tween the new one is dropped
        // unrun, and the same goes for the other events below.
        core->callbacks.onStart = std::move(callback);
    }
}

void Handle::ApplyOnUpdate(std::function<void()> callback) {
    if (TweenCore* core = Live()) {
        core->callbacks.onUpdate = std::move(callback);
    }
}

void Handle::ApplyOnStepComplete(std::function<void()> callback) {
    if (TweenCore* core = Live()) {
        core->callbacks.onStepComplete = std::move(callback);
    }
}

void Handle::ApplyOnComplete(std::function<void()> callback) {
    if (TweenCore* core = Live()) {
        core->callbacks.onComplete = std::move(callback);
    }
}

void Handle::ApplyOnKill(std::function<void()> callback) {
    if (TweenCore* core = Live()) {
        core->callbacks.onKill = std::move(callback);
    }
}

void Handle::ApplySnapping(bool snapping) {
    if (TweenCore* core = Live()) {
        // The core itself answers whether it has the option; TweenCore's default is false, which
        // leads to the warning.
        if (!core->SetSnapping(snapping)) {
            Core::Console::Warning("Snapping applies to tweens of floats, vectors and paths only");
        }
    }
}

void Handle::ApplyOrientToPath(float lookAhead) {
    if (TweenCore* core = Live()) {
        if (!core->SetOrientToPath(lookAhead)) {
            Core::Console::Warning("Orientation to a path applies to path tweens only");
        }
    }
}

}  // namespace Tovak::Tween
