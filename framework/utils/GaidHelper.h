#pragma once

#include <functional>
#include <string>

#include "platform/core/Liveness.h"

namespace Tovak::Native {
class IAdvertisingId;
}  // namespace Tovak::Native

namespace Tovak::Framework {

// The device's advertising id for the log-in request.
class GaidHelper {
public:
    GaidHelper() = delete;

    // Answers on the main thread with the id, or with the empty text when there is none; a failed look-up
    // also writes "Error fetching GAID: {0}" with its reason to the console as an error. The answer is
    // dropped when the owner is gone.
    static void GetAndroidAdvertisingId(Native::IAdvertisingId& client, Core::LivenessToken owner,
                                        std::function<void(const std::string&)> onResult);
};

}  // namespace Tovak::Framework
