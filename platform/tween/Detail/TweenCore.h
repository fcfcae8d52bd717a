#pragma once

#include <array>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/TimeKind.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenTarget.h"

namespace Tovak::Tween::Detail {

// What a tween is told by its options.
struct Settings {
    double duration = 0;
    double delay = 0;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;
    EaseParameters easeParameters;
    std::shared_ptr<const Engine::AnimationCurve> curve;  // when set, the ease
    float timeScale = 1;
    Core::TimeKind clock = Core::TimeKind::Scaled;
    bool speedBased = false;
    TweenTarget target;
};

struct Callbacks {
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
};

// One tween's timeline: its delay, its loops, its callbacks and its end, over content that a subclass
// moves (a value, a path, a sequence of other tweens). A root tween is advanced by the manager each frame;
// a tween placed in a sequence is moved to positions by the sequence, forwards or (in a yoyo sequence)
// backwards. Positions count seconds after the delay, loops included.
class TweenCore {
public:
    explicit TweenCore(Ease defaultEase = DefaultEase);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    Settings settings;
    Callbacks callbacks;

    // --- State.
    bool IsKilled() const { return killed_; }
    bool IsCompleted() const { return completed_; }
    bool IsPaused() const { return paused_; }
    // Has taken its first step (a root), or been reached by its sequence.
    bool HasBegun() const { return begun_; }
    bool IsStarted() const { return started_; }
    TweenCore* Parent() const { return parent_; }
    double Position() const { return position_; }
    // Seconds into the loop it is in (the full loop at the end of a finished loop).
    double LoopPosition() const;
    int CompletedLoops() const { return completedLoops_; }
    // Loops as played: -1 without end (as a root only).
    int LoopCount() const;
    // All loops; +infinity without end.
    double TotalDuration() const;
    // The room it takes in a sequence: its delay and all its loops.
    double PlacedLength() const { return settings.delay + TotalDuration(); }

    // --- Driving.
    // A root's step: `seconds` of its clock, scaled by its time scale.
    void Advance(double seconds);
    // As part of a sequence: to `local` seconds after the tween's place (its delay included). A silent
    // move runs no callbacks.
    void GotoLocal(double local, bool silent);
    // Back to its start values, silently (a sequence starting a loop again).
    void Rewind();
    // A root: to its end (the end of the current loop when it loops without end), with the callbacks
    // of the way, completion, then the end of the tween.
    void Complete();
    // Stops where it is: the kill callback, then the end of the tween; a sequence kills its content first.
    void Kill();
    // Stops without any callback (its frame loop is gone).
    void Abandon();
    void SetPaused(bool paused) { paused_ = paused; }
    // Placed in a sequence: from now on moved by it. A tween without end plays one loop there, and its
    // time scale, clock and speed setting are the sequence's affair.
    void AttachTo(TweenCore& parent);

    // --- Awaiting the end: a completed tween succeeds, one killed before its completion is cancelled.
    Tasks::Task<void> WaitForCompletion();
    Rx::Observable<Rx::Unit> CompletionStream();

    // --- Options that only some tweens have; false when this one has not.
    virtual bool SetSnapping(bool snapping);
    virtual bool SetOrientToPath(float lookAhead);

    // The manager's record of the root's clock readings at its last step, one for each kind of time
    // (so a change of clock takes the next step from that clock's own reading).
    std::array<double, Core::TimeKindCount> lastTimes{};

protected:
    // Reads the start values, at the first move.
    virtual void Startup() {}
    // Shows the content at `position` seconds into loop `loop`.
    virtual void MoveWithinLoop(int loop, double position, bool silent) = 0;
    // A new loop begins: after the one before it (forwards), or before it, entered from its end
    // (backwards).
    virtual void PrepareLoop(int loop, bool fromEnd);
    // Shows the start values again.
    virtual void RewindContent() {}
    // A speed-based tween's way: its duration is this divided by its speed.
    virtual double ChangeMagnitude() const { return 0; }
    // A sequence kills what it holds.
    virtual void KillContent() {}

    bool IsBackwardLoop(int loop) const { return settings.loopType == LoopType::Yoyo && loop % 2 == 1; }
    // The eased fraction of `position` seconds into a loop (reversed in a backward loop).
    float EasedFraction(int loop, double position) const;
    // Runs a callback (a copy of it, so it may replace or clear itself); a throw is reported.
    static void Fire(const std::function<void()>& callback);

private:
    void Goto(double position, bool silent);
    void Finish();

    TweenCore* parent_ = nullptr;
    bool begun_ = false;
    bool started_ = false;
    bool moved_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool paused_ = false;
    double delayElapsed_ = 0;
    double position_ = 0;
    int currentLoop_ = 0;
    int completedLoops_ = 0;

    std::vector<Tasks::TaskCompletionSource<void>> waiters_;
    std::optional<Rx::Subject<Rx::Unit>> completion_;
};

}  // namespace Tovak::Tween::Detail
