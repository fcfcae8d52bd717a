#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Backend {

class BackendState;

// Log-in and loading: the public configuration, the log-in ("authorization/v2": a device guest proves
// itself with its device token, sealed with the back end's public key; a bearer of the session token logs
// in again), the player's inventory and the events' status and balances. Scripted: the token's end of
// validity, a ban.
class LogInArea : public BackendArea {
public:
    explicit LogInArea(BackendState& state);
    void Install(BackendRoutes& routes) override;

    // The device secrets the guest log-ins proved, opened, in order.
    std::vector<std::string> DeviceSecrets() const;

    // --- Faults and states
    // The session token the next log-ins hand out is good until then (Unix seconds).
    void SetTokenValidTo(std::int64_t unixSeconds);
    // Log-ins are refused from now on: the player is banned until then (ISO 8601, UTC).
    void BanPlayer(const std::string& untilIso);

private:
    BackendState& state_;
    // Under the state's lock.
    std::vector<std::string> deviceSecrets_;
    std::int64_t tokenValidTo_;
    std::string bannedUntil_;
};

}  // namespace Tovak::Backend
