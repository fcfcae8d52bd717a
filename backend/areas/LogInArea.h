#pragma once

#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Backend {

class BackendState;

// Log-in and loading: the public configuration, the log-in ("authorization/v2": a device guest proves
// itself with its device token, sealed with the back end's public key; a bearer of the session token logs
// in again), the player's inventory and the events' status and balances.
class LogInArea : public BackendArea {
public:
    explicit LogInArea(BackendState& state);
    void Install(BackendRoutes& routes) override;

    // The device secrets the guest log-ins proved, opened, in order.
    std::vector<std::string> DeviceSecrets() const;
    // Script: the public configuration's single_screen_log_in, which makes the log-in screen the way in for
    // a device that has not logged in before (off, such a device is logged in at once as a guest). Off at
    // start.
    void SetSingleScreenLogIn(bool single);

private:
    BackendState& state_;
    // Under the state's lock.
    std::vector<std::string> deviceSecrets_;
    bool singleScreenLogIn_ = false;
};

}  // namespace Tovak::Backend
