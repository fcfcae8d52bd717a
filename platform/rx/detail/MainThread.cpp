/*
 * IsOnMainThread looks up the current frame loop on each call; posted work is handed on to Core.
 */
#include "platform/rx/detail/MainThread.h"

#include "platform/core/FrameLoop.h"

namespace Tovak::Rx::detail {

bool IsOnMainThread() {
    Core::FrameLoop* loop = Core::FrameLoop::Current();
    return loop != nullptr && loop->IsMainThread();
}

void PostToMainThread(std::function<void()> work) {
    Core::PostToMainThread(std::move(work));
}

}  // namespace Tovak::Rx::detail
