#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Liveness.h"

namespace Tovak::Analytics {

// The outcome of the SDK's dependency check-and-fix.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

// The status's name, as the log lines show it ("Available", "UnavailableMissing" ...).
std::string_view ToString(DependencyStatus status);

// Checks that what the SDK's services need is present, fixing what it can, before they are used.
class IDependencyCheck {
public:
    using ResultCallback = std::function<void(DependencyStatus)>;

    virtual ~IDependencyCheck() = default;

    // The status comes on the main thread, never during this call, and is dropped when the owner is
    // gone by then.
    virtual void CheckAndFixDependencies(Core::LivenessToken owner, ResultCallback onResult) = 0;
};

}  // namespace Tovak::Analytics
