#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Liveness.h"

namespace Tovak::Native {

// The answer of the advertising-id client: the id, or none with the reason when it failed.
struct AdvertisingIdResult {
    std::optional<std::string> id;
    std::string error;  // empty unless the look-up failed

    bool operator==(const AdvertisingIdResult&) const = default;
};

// The device's advertising id, read in the background.
class IAdvertisingId {
public:
    using ResultCallback = std::function<void(const AdvertisingIdResult&)>;

    virtual ~IAdvertisingId() = default;

    // The answer comes on the main thread, never during this call, and is dropped when the owner is
    // gone by then.
    virtual void GetAdvertisingId(Core::LivenessToken owner, ResultCallback onResult) = 0;
};

}  // namespace Tovak::Native
