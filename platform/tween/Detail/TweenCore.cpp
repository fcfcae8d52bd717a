/*
 * Moves a tween along a timeline counted in seconds after its delay, loops included, and brings it
 * to its end. Frame steps and moves by a sequence both become an absolute position for Goto, which
 * cuts the way at loop ends, has the subclass show each piece and then runs the callbacks. Once
 * killed_ is set, moves return at once; content and callbacks may set it, so it is checked again
 * after them. Finish is the normal end: it runs the kill callback and settles whoever waits.
 */
#include "platform/tween/Detail/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "platform/core/Console.h"

namespace Tovak::Tween::Detail {

TweenCore::TweenCore(Ease defaultEase) {
    settings.ease = defaultEase;
}

TweenCore::~TweenCore() = default;

// At the end of a finished loop currentLoop_ stays behind completedLoops_. With loops of 2 seconds
// and a position of 4 they are 1 and 2, so this gives 2, the end of the second loop, not 0 in the
// third.
double TweenCore::LoopPosition() const {
    if (currentLoop_ < completedLoops_) {
        return settings.duration;
    }
    return std::max(0.0, position_ - currentLoop_ * settings.duration);
}

// The parent is asked here too, because the loops setting can be changed to -1 after AttachTo.
// Zero counts as one loop.
int TweenCore::LoopCount() const {
    if (settings.loops == -1) {
        return parent_ != nullptr ? 1 : -1;
    }
    return std::max(settings.loops, 1);
}

double TweenCore::TotalDuration() const {
    const int loops = LoopCount();
    if (loops < 0) {
        // An endless tween without length totals 0, so the clamp in Goto keeps its position at 0.
        return settings.duration > 0 ? std::numeric_limits<double>::infinity() : 0;
    }
    return std::max(settings.duration, 0.0) * loops;
}

void TweenCore::Advance(double seconds) {
    if (killed_) {
        return;
    }
    if (settings.target.IsGone()) {
        // Also while paused or waiting: it ends with its target.
        Kill();
        return;
    }
    if (paused_) {
        return;
    }
    // Set before the delay is counted, so a sequence still waiting out its delay already refuses
    // new content.
    begun_ = true;
    if (!started_ && delayElapsed_ < settings.delay) {
        delayElapsed_ += seconds;
        if (delayElapsed_ < settings.delay) {
            return;
        }
        // The part of the step beyond the delay is played at once: with a delay of 1, 0.9 elapsed
        // and a step of 0.3, the tween moves to 0.2.
        seconds = delayElapsed_ - settings.delay;
        delayElapsed_ = settings.delay;
    }
    Goto(position_ + seconds, false);
}

void TweenCore::GotoLocal(double local, bool silent) {
    if (killed_) {
        return;
    }
    if (local < settings.delay) {
        // Not reached yet, or left behind going backwards.
        if (started_) {
            // Position 0 shows the start value again. A tween that never started has changed
            // nothing, so there is nothing to put back.
            Goto(0, silent);
        }
        return;
    }
    begun_ = true;
    Goto(local - settings.delay, silent);
}

// Leaves started_ set, so the next loop of a sequence neither reads the start values again nor
// repeats onStart.
void TweenCore::Rewind() {
    if (killed_ || !started_) {
        return;
    }
    if (settings.target.IsGone()) {
        Kill();
        return;
    }
    RewindContent();
    position_ = 0;
    currentLoop_ = 0;
    completedLoops_ = 0;
    // Without this, a following Goto(0) would count as already there and show nothing.
    moved_ = false;
}

void TweenCore::Goto(double position, bool silent) {
    if (killed_) {
        return;
    }
    if (settings.target.IsGone()) {
        Kill();
        return;
    }
    if (!started_) {
        // Set before Startup and onStart, so a callback that moves the tween again does not start
        // it twice.
        started_ = true;
        Startup();
        // Has to follow Startup, which reads the start value the change is measured from, and come
        // before the duration is used below. A change of 10 at speed 5 lasts 2 seconds.
        if (settings.speedBased && parent_ == nullptr) {
            // The duration given was a speed, in units of the change per second.
            const double speed = settings.duration;
            settings.duration = speed > 0 ? ChangeMagnitude() / speed : 0;
        }
        if (!silent) {
            Fire(callbacks.onStart);
            if (killed_) {
                return;
            }
        }
    }
    const double d = std::max(settings.duration, 0.0);
    const int loops = LoopCount();
    const double total = TotalDuration();
    position = std::clamp(position, 0.0, total);
    if (moved_ && position == position_) {
        return;
    }
    moved_ = true;

    int finishedLoops = 0;
    bool reachedEnd = false;
    if (d <= 0) {
        // No length: straight to the end, every loop done at once.
        MoveWithinLoop(0, 0, silent);
        if (killed_) {
            return;
        }
        // Each loop still counts as a step: three loops run onStepComplete three times. An endless
        // tween counts one.
        finishedLoops = std::max(loops, 1);
        completedLoops_ = finishedLoops;
        reachedEnd = true;
    } else if (position == position_) {
        // The first move, to where it stands: the start of its loop is shown.
        MoveWithinLoop(currentLoop_, LoopPosition(), silent);
        if (killed_) {
            return;
        }
    } else if (position > position_) {
        double at = position_;
        // Each pass ends at a loop end or at the target. With loops of 2 seconds, going from 1 to
        // 5 shows 1 to 2, 2 to 4 and 4 to 5, and finishes two loops.
        while (at < position) {
            // The next loop is prepared only when time goes past the end, so a move that stops
            // exactly on a loop end shows that end, not the next start.
            if (currentLoop_ < completedLoops_) {
                // Standing at the end of a finished loop: the next one begins.
                currentLoop_ = completedLoops_;
                PrepareLoop(currentLoop_, false);
                if (killed_) {
                    return;
                }
            }
            const double loopStart = currentLoop_ * d;
            const double loopEnd = (currentLoop_ + 1.0) * d;
            const double to = std::min(position, loopEnd);
            MoveWithinLoop(currentLoop_, to - loopStart, silent);
            if (killed_) {
                return;
            }
            at = position_ = to;
            if (to >= loopEnd) {
                completedLoops_ = currentLoop_ + 1;
                ++finishedLoops;
                if (loops >= 0 && completedLoops_ >= loops) {
                    reachedEnd = true;
                    break;
                }
            }
        }
    } else {
        // Backwards, as a tween in a yoyo sequence.
        double at = position_;
        // With loops of 2 seconds, going from 3 to 1 first shows the start of loop 1, then enters
        // loop 0 from its end and stops at 1.
        while (at > position) {
            double loopStart = currentLoop_ * d;
            if (at <= loopStart && currentLoop_ > 0) {
                // At the start of a loop: into the one before it, from its end.
                --currentLoop_;
                PrepareLoop(currentLoop_, true);
                if (killed_) {
                    return;
                }
                loopStart = currentLoop_ * d;
            }
            const double to = std::max(position, loopStart);
            MoveWithinLoop(currentLoop_, to - loopStart, silent);
            if (killed_) {
                return;
            }
            at = position_ = to;
            // Takes back the finished mark of the loop being left, so going forwards through it
            // finishes it again.
            completedLoops_ = currentLoop_;
        }
    }
    if (silent) {
        return;
    }
    // The callbacks wait until the whole move is done: one update however many loops were passed,
    // then one step for each finished loop. A kill in one of them drops the rest.
    Fire(callbacks.onUpdate);
    for (int i = 0; i < finishedLoops && !killed_; ++i) {
        Fire(callbacks.onStepComplete);
    }
    if (killed_ || !reachedEnd) {
        return;
    }
    completed_ = true;
    Fire(callbacks.onComplete);
    // A tween in a sequence stays alive after completing, since its sequence may move it back or
    // rewind it for another loop.
    if (!killed_ && parent_ == nullptr) {
        Finish();
    }
}

void TweenCore::PrepareLoop(int, bool) {}

void TweenCore::Complete() {
    if (killed_) {
        return;
    }
    if (settings.target.IsGone()) {
        Kill();
        return;
    }
    begun_ = true;
    delayElapsed_ = settings.delay;
    if (LoopCount() >= 0) {
        Goto(TotalDuration(), false);
        return;
    }
    // Without end: the end of the loop it is in.
    if (!started_) {
        // Starting first settles a speed-based duration before it is read below.
        Goto(0, false);
        if (killed_) {
            return;
        }
    }
    const double d = std::max(settings.duration, 0.0);
    // From 3.2 with loops of 2 seconds this goes to 4. Standing on a loop end already, it stays
    // there.
    if (currentLoop_ == completedLoops_) {
        Goto((currentLoop_ + 1.0) * d, false);
        if (killed_) {
            return;
        }
    }
    // Goto does not complete endless loops that have a length, so completion happens here.
    completed_ = true;
    Fire(callbacks.onComplete);
    if (!killed_) {
        Finish();
    }
}

void TweenCore::Kill() {
    if (!killed_) {
        Finish();
    }
}

void TweenCore::Finish() {
    // Set first, so a Kill from the content or from onKill returns at once instead of ending the
    // tween twice.
    killed_ = true;
    KillContent();
    Fire(callbacks.onKill);
    callbacks = Callbacks();
    // The awaiters resume last: they see a tween that has ended.
    std::vector<Tasks::TaskCompletionSource<void>> waiters = std::move(waiters_);
    waiters_.clear();
    std::optional<Rx::Subject<Rx::Unit>> completion = std::move(completion_);
    // A moved-from optional still holds a value, so it has to be emptied explicitly.
    completion_.reset();
    for (auto& waiter : waiters) {
        if (completed_) {
            waiter.TrySetResult();
        } else {
            waiter.TrySetCanceled();
        }
    }
    if (completion.has_value()) {
        if (completed_) {
            completion->OnNext(Rx::UnitValue);
        }
        completion->OnCompleted();
    }
}

void TweenCore::Abandon() {
    killed_ = true;
    callbacks = Callbacks();
    waiters_.clear();
    // Subscribers see the stream end without a value.
    if (completion_.has_value()) {
        completion_->OnCompleted();
        completion_.reset();
    }
}

void TweenCore::AttachTo(TweenCore& parent) {
    parent_ = &parent;
    if (settings.loops == -1) {
        settings.loops = 1;
    }
    // The duration now counts as plain seconds, so PlacedLength does not have to wait for the
    // start value.
    settings.speedBased = false;
}

Tasks::Task<void> TweenCore::WaitForCompletion() {
    Tasks::TaskCompletionSource<void> source;
    Tasks::Task<void> task = source.GetTask();
    // After the end nobody would settle a new waiter, so it gets the stored outcome at once.
    if (killed_) {
        if (completed_) {
            source.TrySetResult();
        } else {
            source.TrySetCanceled();
        }
    } else {
        waiters_.push_back(std::move(source));
    }
    return task;
}

Rx::Observable<Rx::Unit> TweenCore::CompletionStream() {
    if (killed_) {
        return completed_ ? Rx::Observable<>::ReturnUnit() : Rx::Observable<>::Empty<Rx::Unit>();
    }
    // Made on the first request; later requests use the same subject.
    if (!completion_.has_value()) {
        completion_.emplace();
    }
    return *completion_;
}

bool TweenCore::SetSnapping(bool) {
    return false;
}

bool TweenCore::SetOrientToPath(float) {
    return false;
}

float TweenCore::EasedFraction(int loop, double position) const {
    const double d = settings.duration;
    float t = d > 0 ? static_cast<float>(std::clamp(position / d, 0.0, 1.0)) : 1.0f;
    if (IsBackwardLoop(loop)) {
        // Reversed before easing, so the way back retraces the way out: a quarter into a backward
        // loop is eased as 0.75, which OutQuad turns into 0.9375.
        t = 1 - t;
    }
    if (settings.curve != nullptr) {
        // The curve's keyed span stands for the whole loop.
        const auto& keys = settings.curve->Keys();
        if (keys.size() >= 2) {
            const float first = keys.front().time;
            const float last = keys.back().time;
            // With keys from time 1 to 3, a fraction of 0.25 reads the curve at 1.5.
            return settings.curve->Evaluate(first + (last - first) * t);
        }
        return settings.curve->Evaluate(t);
    }
    return Evaluate(settings.ease, t, settings.easeParameters);
}

void TweenCore::Fire(const std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    std::function<void()> copy = callback;
    try {
        copy();
    } catch (...) {
        // A throw stops here, so a failing onKill does not keep Finish from settling the awaiters.
        Core::Console::Exception(std::current_exception());
    }
}

}  // namespace Tovak::Tween::Detail
