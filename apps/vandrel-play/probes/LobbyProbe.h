#pragma once

#include <optional>
#include <string>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Play {

// The lobby as a player meets it: whether it allows play, its STORE, the room cards of its carousel, the
// room-code pop-up, the host's loading screen, and the top bar's menu with its BACK TO LOBBY (the top bar
// shows in the room too).
class LobbyProbe {
public:
    explicit LobbyProbe(ProbeScope scope);

    // The lobby is loaded and allows play (LobbyPlayProbe).
    bool AllowsPlay() const;
    std::optional<Engine::Vector2> StoreButton() const;

    // A room's card in the carousel: the one of that room nearest the screen's centre (the carousel shows
    // some rooms twice), where it is and whether the carousel has it selected.
    struct RoomCard {
        Engine::Vector2 at;
        bool selected = false;
    };
    std::optional<RoomCard> RoomCardOf(const std::string& roomId) const;
    // That card's button.
    std::optional<Engine::Vector2> RoomCardButton(const std::string& roomId) const;

    // The room-code pop-up while it is open: its field, the text in it, and its submit button.
    bool RoomCodeOpen() const;
    std::optional<Engine::Vector2> RoomCodeField() const;
    std::string RoomCodeTyped() const;
    std::optional<Engine::Vector2> RoomCodeSubmit() const;

    // The host's loading screen still covers the screen.
    bool HostLoadingShown() const;

    std::optional<Engine::Vector2> MenuButton() const;
    // The side menu's BACK TO LOBBY while the menu shows it.
    std::optional<Engine::Vector2> BackToLobbyButton() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
