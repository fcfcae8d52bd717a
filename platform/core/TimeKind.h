#pragma once

#include <array>
#include <cstddef>

namespace Tovak::Core {

// Which of the frame loop's clocks a timer, a delay, a tween or a time operator runs on.
enum class TimeKind {
    Scaled,    // game time: slows with the time scale and stops at 0
    Unscaled,  // the frames' time whatever the time scale
    Wall,      // the clock's UTC wall time: runs on through a pause and a time scale of 0, and
               // follows the wall clock when it is set
};

inline constexpr std::size_t TimeKindCount = 3;
inline constexpr std::array<TimeKind, TimeKindCount> AllTimeKinds{TimeKind::Scaled, TimeKind::Unscaled,
                                                                  TimeKind::Wall};

}  // namespace Tovak::Core
