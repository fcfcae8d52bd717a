#pragma once

#include <cstddef>

namespace Tovak::Core {

// Counts real I/O in flight (network transfers, socket connections). The network layer marks the
// start and end of each; the test driver's loopback wait pumps the main-thread queue while any is
// in flight, and each end wakes it. An End without a Begin is reported and ignored. Safe from any thread.
class IoActivity {
public:
    static void Begin();
    static void End();
    static std::size_t InFlight();
};

// Marks one piece of I/O in flight for its lifetime.
class IoActivityScope {
public:
    IoActivityScope() { IoActivity::Begin(); }
    ~IoActivityScope() { IoActivity::End(); }
    IoActivityScope(const IoActivityScope&) = delete;
    IoActivityScope& operator=(const IoActivityScope&) = delete;
};

}  // namespace Tovak::Core
