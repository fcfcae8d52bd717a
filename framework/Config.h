#pragma once

#include "platform/core/TimeSpan.h"

namespace Tovak::Framework {

// The client's static settings, read and written on the main thread. Every setting of the client lives
// here, grouped by what it is for.
class Config {
public:
    Config() = delete;

    // Server time: the server's clock minus the device's UTC clock, and whether the client's clock
    // follows the server's (the client configuration of each log-in says so).
    static inline Core::TimeSpan DiffServerTimeToLocal{};
    static inline bool UseServerTime = false;
};

}  // namespace Tovak::Framework
