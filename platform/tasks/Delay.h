#pragma once

#include "platform/core/TimeKind.h"
#include "platform/core/TimeSpan.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Tovak::Tasks {

// Completes in the Resumptions phase of the first frame whose time has reached the start plus
// the span on the clock (the start is the current frame's time on it; scaled game time unless
// told otherwise). A span of zero or less completes at once. A wall-clock delay runs on through a
// pause and a time scale of 0, and ends early when the wall clock is set forward past its end.
// Cancelling the token ends the delay at once with OperationCanceledException; a token already
// cancelled fails it at once.
Task<> Delay(Core::TimeSpan span, CancellationToken token = {});
Task<> Delay(Core::TimeSpan span, Core::TimeKind clock, CancellationToken token = {});

}  // namespace Tovak::Tasks
