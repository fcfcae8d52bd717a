#pragma once

namespace Tovak::Tween {

// How a tween with more than one loop plays its loops.
enum class LoopType {
    Restart,      // each loop from the start value to the end value
    Yoyo,         // forwards, then backwards (the ease played in reverse), and so on
    Incremental,  // each loop goes on from where the one before ended, by the same change
};

}  // namespace Tovak::Tween
