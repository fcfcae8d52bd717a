#pragma once

#include <string>

#include "platform/core/CallerName.h"

namespace Tovak::Framework {

// Caller names for time-out messages: "LobbyService.Dispose". A function passes its class's CallerClass
// tag (see Core::CallerName).
class DebugUtils {
public:
    DebugUtils() = delete;

    static std::string GetCallingMethod(Core::CallerName caller = Core::CallerName::Here());
    // Writes the caller's name to the engine console.
    static void WhoCalledMe(Core::CallerName caller = Core::CallerName::Here());
};

}  // namespace Tovak::Framework
