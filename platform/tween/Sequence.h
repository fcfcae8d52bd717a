#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/tween/TweenOptions.h"

namespace Tovak::Tween {

// Tweens, waits and callbacks on one timeline, played as one tween (see Tweens.h for the order in which
// their callbacks run). Made by NewSequence and filled before it starts: a tween or a sequence goes in
// before its own first step, once; what comes too late, twice, or inside itself is refused with a
// warning. A tween's place takes its delay and all its loops as they are when it goes in (a tween
// without end plays one loop there); its time scale, clock and speed setting are ignored: the
// sequence's count. Times are seconds from the sequence's start (after its delay).
class Sequence final : public TweenOptions<Sequence> {
public:
    // No sequence: every call does nothing.
    Sequence() = default;

    // At the end.
    Sequence& Append(const Handle& tween);
    // At the start of the tween or interval added last (the start, for the first).
    Sequence& Join(const Handle& tween);
    // At a time; the sequence grows to hold it.
    Sequence& Insert(float atPosition, const Handle& tween);
    // At the start, moving everything else later by its length.
    Sequence& Prepend(const Handle& tween);
    // A wait at the end, or at the start.
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    // A callback at the end, at a time, or at the start (first of what is there; it moves nothing).
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);

private:
    friend Sequence NewSequence();
    explicit Sequence(std::shared_ptr<Detail::TweenCore> core) : TweenOptions(std::move(core)) {}
    Sequence& Place(const Handle& tween, double atPosition, bool prepend);
};

// A new, empty sequence, on the installed frame loop.
Sequence NewSequence();

}  // namespace Tovak::Tween
