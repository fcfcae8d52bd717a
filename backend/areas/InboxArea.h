#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class PlayerMessageData;
}  // namespace Tovak::Api

namespace Tovak::Core {
class DateTime;
}  // namespace Tovak::Core

namespace Tovak::Backend {

class BackendState;
struct BackendRequest;
class TutorialArea;

// The operators' messages: none until `UseCannedMessages`; then GET "/player_messages/" holds the unread ones
// of eight canned records, one of each kind: an expired one, a greeting with "{player_name}" twice, an
// emergency, an inbox bypass (left out while the player's log-in leads into the tutorial), a giveaway
// (expiring two days from the area's clock, `SetClock`), news with a drawn picture, an announcement and the
// host "h1"'s video message (the portrait clip VideoArea serves). POST
// "/player_messages/read" records the id and the record leaves the unread list. The log-in reply and the
// room's join say whether any is unread; `SendPlayerMessage` pushes a record in the room
// ("player_message_notification").
class InboxArea : public BackendArea {
public:
    static constexpr const char* CameoHost = "h1";

    InboxArea(BackendState& state, const TutorialArea& tutorial);
    ~InboxArea() override;
    void Install(BackendRoutes& routes) override;

    // --- Script
    // The eight canned records are the player's from now on (none before, so a run that does not ask meets
    // no message at log-in).
    void UseCannedMessages();
    // The clock the giveaway's expiry is counted from (the system's UTC time until then).
    void SetClock(std::function<Core::DateTime()> utcNow);
    // Pushes the record in the room, as the server does for a message sent while the player plays.
    void SendPlayerMessage(const Api::PlayerMessageData& message) const;

    // --- Records
    // The ids the client marked read, in order.
    std::vector<std::string> ReadIds() const;
    // The ids of the canned records, in the order the list holds them.
    static std::vector<std::string> RecordIds();

private:
    std::vector<Api::PlayerMessageData> Unread(const BackendRequest& request) const;

    BackendState& state_;
    const TutorialArea& tutorial_;
    std::function<Core::DateTime()> utcNow_;
    bool canned_ = false;
    std::vector<std::string> read_;
};

}  // namespace Tovak::Backend
