#pragma once

#include "platform/tween/Detail/TweenCore.h"

namespace Tovak::Tween::Detail {

// A tween that shows one eased fraction at a time: a value, a rotation, a path, a punch or a shake.
class ValueCore : public TweenCore {
public:
    using TweenCore::TweenCore;

protected:
    // Shows the value at the eased fraction t of the loop (t may overshoot 0..1); `increments` is the
    // number of whole changes an incremental tween has added since its start.
    virtual void ApplyFraction(int increments, float t) = 0;

private:
    void MoveWithinLoop(int loop, double position, bool silent) final;
    void RewindContent() final;
};

}  // namespace Tovak::Tween::Detail
