#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Tovak::Engine {
class AnimationCurve;
}  // namespace Tovak::Engine

namespace Tovak::Rx {
template <typename T>
class Observable;
struct Unit;
}  // namespace Tovak::Rx

namespace Tovak::Core {
enum class TimeKind;
}  // namespace Tovak::Core

namespace Tovak::Tasks {
template <typename T>
class Task;
}  // namespace Tovak::Tasks

namespace Tovak::Tween {

enum class Ease;
enum class LoopType;
class TweenTarget;

namespace Detail {
class TweenCore;
}  // namespace Detail

// A running tween or sequence: a cheap handle, copies refer to the same tween. What it reads and does
// (see Tweens.h for how tweens play):
// - A tween is active from its making until it ends: it completes (and so ends), it is killed, its target
//   is destroyed, or its frame loop ends. An ended tween reads as inactive and ignores every call.
// - A tween placed in a sequence is played by the sequence: Kill, Complete, Pause and Play on it do nothing
//   but warn.
// A default handle refers to no tween: it reads as inactive.
class Handle {
public:
    Handle() = default;

    bool IsActive() const;
    // Active and not paused (a tween waiting for its delay is playing).
    bool IsPlaying() const;
    // Has reached its end (a tween without end: was completed by hand).
    bool IsComplete() const;

    // Seconds of one loop, or of all of them (+infinity without end). A speed-based tween knows its
    // duration only from its first step.
    float Duration(bool includeLoops = true) const;
    // Seconds played after the delay, of all loops or of the current one.
    float Elapsed(bool includeLoops = true) const;
    // Elapsed over Duration, 0 to 1; with loops, of all of them (of the current one for a tween without
    // end).
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    float Delay() const;
    float TimeScale() const;

    // Stops where it is and runs the kill callback; with complete, completes first (see Complete).
    void Kill(bool complete = false);
    // Jumps to the end, running the callbacks of the way and the completion callback, then ends. A tween
    // without end completes at the end of the loop it is in.
    void Complete();
    void Pause();
    void Play();

    // Completion as a task: it succeeds when the tween completes, and is cancelled
    // (Tasks::OperationCanceledException) when the tween ends otherwise. Either comes after the tween's
    // kill callback, when the tween is no longer active. At once for an ended tween or a default handle.
    Tasks::Task<void> WaitForCompletion() const;
    // Completion as a stream: one value and completion when the tween completes, completion alone when it
    // ends otherwise, at the same moment as the task.
    Rx::Observable<Rx::Unit> OnCompleteAsObservable() const;

    // The same tween.
    bool operator==(const Handle& other) const { return core_ == other.core_; }

protected:
    explicit Handle(std::shared_ptr<Detail::TweenCore> core) : core_(std::move(core)) {}

    // The options' work, shared by tweens and sequences.
    void ApplyEase(Ease ease);
    void ApplyEase(Ease ease, float overshoot);
    void ApplyEase(Ease ease, float amplitude, float period);
    void ApplyEase(const Engine::AnimationCurve& curve);
    void ApplyDelay(float seconds);
    void ApplyLoops(int loops, LoopType type);
    void ApplyTimeScale(float scale);
    void ApplyUpdate(Core::TimeKind clock);
    void ApplySpeedBased(bool speedBased);
    void ApplyTarget(const TweenTarget& target);
    void ApplyOnStart(std::function<void()> callback);
    void ApplyOnUpdate(std::function<void()> callback);
    void ApplyOnStepComplete(std::function<void()> callback);
    void ApplyOnComplete(std::function<void()> callback);
    void ApplyOnKill(std::function<void()> callback);
    void ApplySnapping(bool snapping);
    void ApplyOrientToPath(float lookAhead);

    // The tween, when it is still active; null otherwise.
    Detail::TweenCore* Live() const;

    std::shared_ptr<Detail::TweenCore> core_;

private:
    friend class Sequence;
    // Null, with a warning, for a tween that a sequence plays.
    Detail::TweenCore* Controllable(const char* operation) const;
};

}  // namespace Tovak::Tween
