#include "platform/core/IoActivity.h"

#include <atomic>

namespace Tovak::Core {

namespace {
std::atomic<std::size_t> inFlight{0};
}  // namespace

void IoActivity::Begin() { inFlight.fetch_add(1, std::memory_order_acq_rel); }
void IoActivity::End() { inFlight.fetch_sub(1, std::memory_order_acq_rel); }
std::size_t IoActivity::InFlight() { return inFlight.load(std::memory_order_acquire); }

}  // namespace Tovak::Core
