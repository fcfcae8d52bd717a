/*
 * Answers thread questions about the installed frame loop and hands work to its main-thread queue.
 */
#include "platform/tasks/Detail/MainThread.h"

#include "platform/core/FrameLoop.h"

namespace Tovak::Tasks::Detail {

bool OnMainThread() {
    Core::FrameLoop* loop = Core::FrameLoop::Current();
    return loop == nullptr || loop->IsMainThread();
}

bool HasFrameLoop() {
    return Core::FrameLoop::Current() != nullptr;
}

void PostToMainThread(std::function<void()> work) {
    Core::PostToMainThread(std::move(work));
}

// With no loop installed, OnMainThread is true, so work runs inline; inline work never consults
// the owner.
void RunOnMainThread(Core::LivenessToken owner, std::function<void()> work) {
    if (OnMainThread()) {
        work();
    } else {
        Core::PostToMainThread(std::move(owner), std::move(work));
    }
}

}  // namespace Tovak::Tasks::Detail
