#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Liveness.h"

namespace Tovak::Notifications {

// Shows a notification on the desktop.
class IDesktopNotifier {
public:
    // Empty when shown, else why not.
    using ResultCallback = std::function<void(const std::string& error)>;

    virtual ~IDesktopNotifier() = default;

    // The answer comes on the main thread, never during this call, and is dropped when the owner is gone.
    virtual void Show(std::string_view title, std::string_view body, Core::LivenessToken owner,
                      ResultCallback onResult) = 0;
};

}  // namespace Tovak::Notifications
