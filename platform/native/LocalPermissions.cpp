/*
 * Checks a permission name against a fixed list and answers requests from that same check.
 * RequestPermission decides at once but leaves the answer to PostToMainThread, so onResult does
 * not run inside the request.
 */
#include "platform/native/LocalPermissions.h"

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"

namespace Tovak::Native {

bool LocalPermissions::HasPermission(std::string_view permission) const {
    return permission == Permission::RecordAudio || permission == Permission::Camera ||
           permission == Permission::PostNotifications;
}

void LocalPermissions::RequestPermission(std::string_view permission, Core::LivenessToken owner,
                                         ResultCallback onResult) {
    const bool granted = HasPermission(permission);
    if (!granted) {
        Core::Console::Warning("Permission \"" + std::string(permission) +
                               "\" is not one the app uses; refused");
    }
    if (onResult) {
        // The closure holds its own copy of granted and does not use this object.
        Core::PostToMainThread(std::move(owner),
                               [onResult = std::move(onResult), granted] { onResult(granted); });
    }
}

}  // namespace Tovak::Native
