#pragma once

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/core/Liveness.h"

namespace Tovak::Core {

// A main-thread-only call made from another thread.
class WrongThreadException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace Detail {
// The thread of the installed frame loop; no thread while none is installed. Kept by FrameLoop.
extern std::atomic<std::thread::id> mainThread;
[[noreturn]] void RefuseThread(const char* what);
}  // namespace Detail

// Whether the caller runs on the main thread: the installed frame loop's thread, or any thread while
// no loop is installed (there is no other thread to hop to then).
inline bool IsMainThread() {
    const std::thread::id main = Detail::mainThread.load(std::memory_order_acquire);
    return main == std::thread::id() || main == std::this_thread::get_id();
}

// The one check of main-thread-only code (scene objects, references, subjects, the container). From
// another thread it throws WrongThreadException, in every build, with a message that names the call:
// "Ref::Get was called from a thread other than the main thread".
inline void CheckMainThread(const char* what) {
    if (!IsMainThread()) {
        Detail::RefuseThread(what);
    }
}

// Runs the work now on the main thread; from another thread posts it to the main-thread queue, where it
// is dropped if the owner is gone by then.
void RunOnMainThread(LivenessToken owner, std::function<void()> work);

}  // namespace Tovak::Core
