#pragma once

#include <map>
#include <string>

#include "backend/BackendArea.h"

namespace Tovak::Backend {

class BackendState;

// The lobby: its games list and the hosts' pictures, and its system state.
// - "games/": a card of every kind the lobby shows. The round's room, live with Mia; "room-coded", live
//   with Zoe, whose `Token` is the MD5 digest in Base64 of the room code; "room-night", inactive, whose
//   next show today starts with Leo two hours after the request; "room-gold", live with Ana but unlocked
//   at level 12; "room-vip", live with Kai and locked for this player. Each room's show slot runs around
//   the request's time; the hosts carry their pictures' addresses on this server.
// - "hosts/<id>.png": each host's picture, a PNG drawn at start (a disc in the host's colour); Zoe's answers
//   404, as a picture that is gone.
// - "authorization/system-state/": maintenance off until a test or the play program switches it on.
class LobbyArea : public BackendArea {
public:
    explicit LobbyArea(BackendState& state);
    void Install(BackendRoutes& routes) override;

    // Every later system-state answer has maintenance on (or off again).
    void SetMaintenance(bool enabled);

private:
    BackendState& state_;
    // Made at start; read-only afterwards.
    std::map<std::string, std::string> pictures_;
    // Under the state's lock.
    bool maintenance_ = false;
};

}  // namespace Tovak::Backend
