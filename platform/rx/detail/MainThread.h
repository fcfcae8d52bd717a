#pragma once

#include <functional>

namespace Tovak::Rx::detail {

// Whether the caller runs on the installed frame loop's thread (false without a loop).
bool IsOnMainThread();
// Posts work to the installed frame loop's queue, from any thread; dropped without a loop.
void PostToMainThread(std::function<void()> work);

}  // namespace Tovak::Rx::detail
