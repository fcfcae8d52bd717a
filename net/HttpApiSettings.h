#pragma once

#include <functional>
#include <string>

#include "platform/core/TimeSpan.h"

namespace Tovak::Net {

// The settings the HTTP layer reads from the client's configuration. The endpoint is read through the
// function each time a path is composed, so a switch to the fallback endpoint takes effect at once.
struct HttpApiSettings {
    // The API base address; ends in "/".
    std::function<std::string()> apiEndpointUri;
    // Time-out of an attempt of a request without body, and of a JSON request given none.
    int webRequestTimeoutSeconds = 10;
    // Attempts in all for a request that fails with a network error.
    int retryCount = 4;
    // Pause before each new attempt, on the unscaled frame clock.
    Core::TimeSpan retryDelay = Core::TimeSpan::FromSeconds(2);
};

}  // namespace Tovak::Net
