#pragma once

#include "platform/core/TimeSpan.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Tovak::Tasks {

// Which of the frame loop's clocks a delay measures.
enum class DelayClock {
    Scaled,    // game time: slows with the time scale and stops at 0
    Unscaled,  // real time as the frames see it, whatever the time scale
};

// Completes in the Resumptions phase of the first frame whose time has reached the start plus
// the span (the start is the current frame's time). A span of zero or less completes at once.
// Cancelling the token ends the delay at once with OperationCanceledException; a token already
// cancelled fails it at once.
Task<> Delay(Core::TimeSpan span, CancellationToken token = {});
Task<> Delay(Core::TimeSpan span, DelayClock clock, CancellationToken token = {});

}  // namespace Tovak::Tasks
