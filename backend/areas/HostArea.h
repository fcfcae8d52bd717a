#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Backend {

class BackendState;
class ChatArea;
class CollectionsArea;
class ShowArea;

// The hosts' side: host accounts beside the one player, each allowed by its device and with tokens of its
// own. "authorization/" takes the host application alone: the guest token must be signed with the device
// secret that the device token seals for the server, and name the device; the reply gives the client
// configuration and the account's profile. A device no host account lists logs in without any right
// (verified_account false): rights belong to the account, never to the application type. "collections/"
// answers the collections area's page that its body asks for (none without the area); a player's
// "hosts/follow" is pushed to the room as "host_followed". The room chat's moderator right belongs to the
// tokens handed to a listed host account. Scripted: the pushes a host hears (directors' messages, follows).
class HostArea : public BackendArea {
public:
    HostArea(BackendState& state, ChatArea& chat, const CollectionsArea* collections = nullptr,
             ShowArea* show = nullptr);
    void Install(BackendRoutes& routes) override;

    // The device logs in as the host of that id and name, with the host's rights.
    void AllowHostDevice(const std::string& deviceId, const std::string& hostId, const std::string& name);
    // The host tokens the next log-ins hand out are good until then (Unix seconds).
    void SetTokenValidTo(std::int64_t unixSeconds);
    // The tokens handed out, in order, and the account each names ("" for an unlisted device).
    std::vector<std::pair<std::string, std::string>> IssuedTokens() const;
    // The log-ins refused, as "<status> <reason>".
    std::vector<std::string> Refusals() const;
    // The device secrets the log-ins' device tokens sealed, in order (for the sweeps over what a client
    // hands out).
    std::vector<std::string> DeviceSecrets() const;
    // The host account a token was handed to; none for another token or an unlisted device's. Under the
    // state's lock.
    std::optional<std::string> HostOfToken(const std::string& token) const;
    // The name of the listed host account. Under the state's lock.
    std::optional<std::string> HostNameOf(const std::string& hostId) const;

    // --- Pushes to the sockets in the room
    void SendHostMessage(const std::string& message, int secondsOnScreen) const;
    void SendHostFollowed(const std::string& hostId, const std::string& playerName) const;

private:
    struct Account {
        std::string hostId;
        std::string name;
    };

    BackendState& state_;
    const CollectionsArea* collections_;
    // Under the state's lock.
    std::map<std::string, Account> accounts_;
    std::int64_t tokenValidTo_;
    std::vector<std::pair<std::string, std::string>> issued_;
    std::vector<std::string> refusals_;
    std::vector<std::string> deviceSecrets_;
};

}  // namespace Tovak::Backend
