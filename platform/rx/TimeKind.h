#pragma once

namespace Tovak::Rx {

// Which of the frame loop's clocks a timer runs on: scaled game time (stops at time scale 0) or
// unscaled time.
enum class TimeKind { Scaled, Unscaled };

}  // namespace Tovak::Rx
