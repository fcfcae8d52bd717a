#pragma once

#include <functional>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Tovak::Tasks {

// Waits on the frame loop. Each resumes the awaiting task in the named phase; cancelling the
// token ends the wait at once with OperationCanceledException, and a token already cancelled
// fails it at once.

// The Resumptions phase of the next frame.
Task<> NextFrame(CancellationToken token = {});

// The Resumptions phase of the frame `frames` frames after the current one; at once for 0 or less.
Task<> DelayFrame(int frames, CancellationToken token = {});

// The EndOfFrame phase: of the current frame when that phase has not run yet, else of the next.
Task<> WaitForEndOfFrame(CancellationToken token = {});

// Tests the condition at once and then in the Resumptions phase of every frame, completing when
// it holds (WaitUntil) or no longer holds (WaitWhile). A condition that throws fails the task.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});

}  // namespace Tovak::Tasks
