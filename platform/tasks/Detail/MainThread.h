#pragma once

#include <functional>

#include "platform/core/Liveness.h"

namespace Tovak::Tasks::Detail {

// Whether the caller runs on the installed frame loop's thread (true when there is no loop).
bool OnMainThread();

// Whether a frame loop is installed.
bool HasFrameLoop();

// Posts to the installed loop's main-thread queue.
void PostToMainThread(std::function<void()> work);

// Runs the work now on the main thread; from another thread posts it to the main-thread queue,
// where it is dropped if the owner is gone by then.
void RunOnMainThread(Core::LivenessToken owner, std::function<void()> work);

}  // namespace Tovak::Tasks::Detail
