#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Liveness.h"

namespace Tovak::Native {

// The runtime permissions the game asks for, by their platform names.
namespace Permission {
inline constexpr std::string_view RecordAudio = "android.permission.RECORD_AUDIO";
inline constexpr std::string_view Camera = "android.permission.CAMERA";
inline constexpr std::string_view PostNotifications = "android.permission.POST_NOTIFICATIONS";
}  // namespace Permission

// Runtime permissions and whether the system lets the app show notifications.
class IPermissions {
public:
    // Gets whether the permission was granted.
    using ResultCallback = std::function<void(bool granted)>;

    virtual ~IPermissions() = default;

    virtual bool HasPermission(std::string_view permission) const = 0;
    // Asks the player (the system's dialog). The answer comes on the main thread, never during this
    // call, and is dropped when the owner is gone by then; the callback may be empty.
    virtual void RequestPermission(std::string_view permission, Core::LivenessToken owner,
                                   ResultCallback onResult) = 0;
    virtual bool AreNotificationsEnabled() const = 0;
};

}  // namespace Tovak::Native
