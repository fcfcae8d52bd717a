/*
 * Keeps the main thread's id and runs work at once on that thread, or posts it from another. Work
 * run at once does not look at the owner's token.
 */
#include "platform/core/MainThread.h"

#include "platform/core/FrameLoop.h"

namespace Tovak::Core {

namespace Detail {

std::atomic<std::thread::id> mainThread;

void RefuseThread(const char* what) {
    throw WrongThreadException(std::string(what) + " was called from a thread other than the main thread");
}

}  // namespace Detail

void RunOnMainThread(LivenessToken owner, std::function<void()> work) {
    if (IsMainThread()) {
        work();
    } else {
        PostToMainThread(std::move(owner), std::move(work));
    }
}

}  // namespace Tovak::Core
