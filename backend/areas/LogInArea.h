#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Backend {

class BackendState;

// Log-in and loading: the public configuration, the log-in ("authorization/v2": a device guest proves
// itself with its device token, sealed with the back end's public key; a bearer of the session token logs
// in again, a bearer of any other token is refused), the player's inventory, the events' status and
// balances, and the log-in failure report ("events/log", kept as sent). Scripted: the token's end of
// validity, a ban.
class LogInArea : public BackendArea {
public:
    explicit LogInArea(BackendState& state);
    void Install(BackendRoutes& routes) override;

    // The device secrets the guest log-ins proved, opened, in order.
    std::vector<std::string> DeviceSecrets() const;
    // Whether the public configuration asks for the single log-in screen (off at start): a first start then
    // shows the log-in screen instead of logging in as a device guest at once.
    void SetSingleScreenLogIn(bool single);
    // While unreachable, every request to the area's paths has its connection closed without a reply, as
    // a server that cannot be reached.
    void SetUnreachable(bool unreachable);
    // The next silent log-ins with the session token are refused as with a token this server never issued,
    // until a device guest logs in again.
    void ForgetSessionToken();
    // The bodies of the log-in failure reports, in order.
    std::vector<std::string> FailureReports() const;

    // --- Faults and states
    // The session token the next log-ins hand out is good until then (Unix seconds).
    void SetTokenValidTo(std::int64_t unixSeconds);
    // Log-ins are refused from now on: the player is banned until then (ISO 8601, UTC).
    void BanPlayer(const std::string& untilIso);
    // Whether the player's account may stream (host mode; off at start): the next log-ins report it as a
    // verified account allowed to stream, and "zuv/start-stream" grants or refuses the slot by it.
    void SetStreamingAllowed(bool allowed);

private:
    BackendState& state_;
    // Under the state's lock.
    std::vector<std::string> deviceSecrets_;
    bool singleScreenLogIn_ = false;
    bool unreachable_ = false;
    bool tokenForgotten_ = false;
    std::vector<std::string> failureReports_;
    std::int64_t tokenValidTo_;
    std::string bannedUntil_;
};

}  // namespace Tovak::Backend
