#include "platform/core/IoActivity.h"

#include <atomic>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"

namespace Tovak::Core {

namespace {
std::atomic<std::size_t> inFlight{0};
}  // namespace

void IoActivity::Begin() { inFlight.fetch_add(1, std::memory_order_acq_rel); }

void IoActivity::End() {
    std::size_t count = inFlight.load(std::memory_order_acquire);
    do {
        if (count == 0) {
            Console::Error("IoActivity::End without a matching Begin");
            return;
        }
    } while (!inFlight.compare_exchange_weak(count, count - 1, std::memory_order_acq_rel));
    // A wait for I/O may be asleep on the queue; the end of I/O that posts nothing must reach it too.
    WakeMainThread();
}

std::size_t IoActivity::InFlight() { return inFlight.load(std::memory_order_acquire); }

}  // namespace Tovak::Core
