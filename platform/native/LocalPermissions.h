#pragma once

#include "platform/native/IPermissions.h"

namespace Tovak::Native {

// The desktop asks nobody: the game's permissions (those of the Permission namespace) are granted,
// a request is answered "granted" in the next frame, and notifications are enabled. Any other
// permission is not granted, and asking for it writes a warning.
class LocalPermissions final : public IPermissions {
public:
    bool HasPermission(std::string_view permission) const override;
    void RequestPermission(std::string_view permission, Core::LivenessToken owner,
                           ResultCallback onResult) override;
    bool AreNotificationsEnabled() const override { return true; }
};

}  // namespace Tovak::Native
