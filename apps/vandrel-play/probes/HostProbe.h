#pragma once

#include <optional>
#include <string>

#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class World;
}  // namespace Tovak::Engine

namespace Tovak::Play {

// The hosts' application as a host meets it: the host scene's info panel with its loading cover, counters,
// ball strip, next-round countdown and jackpot senders, the chat's rows and the player panel with its
// confirmation, and the menu its button opens.
class HostProbe {
public:
    explicit HostProbe(const Engine::World& world);

    // The host scene's info panel is up and started (its loading cover may still show): in the scene's first
    // frame nothing has started, and recognition mode's screen, which hides itself at its start, lies over
    // all.
    bool HostSceneShown() const;
    // The info panel's loading cover is gone: the room is joined.
    bool RoomJoined() const;
    // The strip's large ball, 0 while none is shown.
    int CurrentBall() const;
    std::string BallsCount() const;
    // The next-round countdown shows (between rounds).
    bool CountdownShown() const;
    // Jackpot senders in the round's list.
    int JackpotSenders() const;
    // Tiles in the notable gifts' column.
    int GiftTiles() const;

    // The main chat's row showing this line, once it is in sight.
    std::optional<Engine::Vector2> ChatRow(const std::string& line) const;
    bool ChatShows(const std::string& line) const;
    // The player panel's mute button while the panel shows; its confirmation's confirm button.
    std::optional<Engine::Vector2> MuteButton() const;
    std::optional<Engine::Vector2> ConfirmButton() const;
    bool PlayerPanelShown() const;

    // The show games' close button while the winners of a game stay on the host's screen.
    std::optional<Engine::Vector2> ShowGameCloseButton() const;

    // The info panel's menu button, and whether the menu shows.
    std::optional<Engine::Vector2> MenuButton() const;
    bool MenuShown() const;
    // The menu's room switch: the list's caption, an option of the open list by its text, the selected
    // option's text, the SWITCH button; and the watched room's name the menu shows.
    std::optional<Engine::Vector2> MenuRoomsCaption() const;
    std::optional<Engine::Vector2> MenuRoomOption(const std::string& text) const;
    std::string MenuSelectedRoom() const;
    std::optional<Engine::Vector2> MenuSwitchButton() const;
    // The menu's COPY DIAGNOSTICS button.
    std::optional<Engine::Vector2> MenuCopyButton() const;
    std::string WatchedRoomName() const;

    // The exit prompt Escape brings up.
    bool ExitPromptShown() const;

private:
    const Engine::World& world_;
};

}  // namespace Tovak::Play
