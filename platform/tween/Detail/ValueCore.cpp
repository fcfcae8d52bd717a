/*
 * Turns a place within a loop into one eased fraction, with the loop number as increments for
 * incremental tweens.
 */
#include "platform/tween/Detail/ValueCore.h"

namespace Tovak::Tween::Detail {

void ValueCore::MoveWithinLoop(int loop, double position, bool) {
    ApplyFraction(settings.loopType == LoopType::Incremental ? loop : 0, EasedFraction(loop, position));
}

void ValueCore::RewindContent() {
    // Without length EasedFraction would stand at the loop's end, so the start is asked for
    // directly.
    ApplyFraction(0, settings.duration > 0 ? EasedFraction(0, 0) : 0.0f);
}

}  // namespace Tovak::Tween::Detail
