#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Detail/TweenCore.h"

namespace Tovak::Tween::Detail {

// A sequence's content: tweens and callbacks at times on its timeline, moved in time order. Going
// forwards from one time to another, the content is moved through each start and end of a tween on the
// way, so callbacks and tweens run in the order of their times even when one step passes several; at one
// time, in the order of their places (earlier start first, then the order they were added, a prepended
// callback first). Backwards (a yoyo loop) the same in reverse. A callback runs once per loop, in either
// direction, when its time is reached.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Where the next Join goes.
    double JoinTime() const { return joinTime_; }
    // Content goes in before the sequence's first step; false when it is too late.
    bool CanChange() const { return !HasBegun() && !IsKilled(); }

    void AddTween(double at, std::shared_ptr<TweenCore> tween);
    // First among what stands at its time when asked (a prepended callback).
    void AddCallback(double at, std::function<void()> callback, bool first = false);
    // Moves everything later by the span and makes room at the start.
    void ShiftAll(double span);
    void AddInterval(double seconds);
    // The end of the content.
    double End() const { return settings.duration; }

    // Whether `tween` is this sequence or one of those that hold it.
    bool IsSelfOrParent(const TweenCore& tween) const;

private:
    struct Entry {
        double at = 0;
        double length = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    void MoveWithinLoop(int loop, double position, bool silent) override;
    void PrepareLoop(int loop, bool fromEnd) override;
    void RewindContent() override;
    void KillContent() override;

    void Insert(Entry entry, bool first);
    void Drive(double to, bool backwardLoop, bool silent);
    void DriveForwardTo(double time, bool silent);
    void DriveBackwardTo(double time, bool silent);
    // Runs a callback entry once per loop; false when that ended the sequence.
    bool Reach(Entry& callback, bool silent);

    std::vector<Entry> entries_;
    double joinTime_ = 0;
    double contentTime_ = 0;
};

}  // namespace Tovak::Tween::Detail
