#pragma once

#include <optional>
#include <string>
#include <utility>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Play {

// The inbox and the operators' messages as a player meets them: the session's inbox (what it lists and how
// many are unread), the top bar's badge, the open inbox's tiles in the list's view, the message pop-up (its
// emergency hotlines) and the host's video pop-up with its play button. The top bar's button, the inbox's
// open state and its close are SocialProbe's.
class InboxProbe {
public:
    explicit InboxProbe(ProbeScope scope);

    // The session's inbox: the messages listed, the unread ones (-1 without the session), and whether a
    // listed message's text reads so.
    int Listed() const;
    int Unread() const;
    bool ListsText(const std::string& text) const;
    // The top bar's badge text while it shows, else empty.
    std::string Badge() const;

    // The open inbox: its tiles, the first tile's text, the tiles that show the "new" mark, and whether some
    // tile with that caption is locked behind a level.
    int Tiles() const;
    std::string FirstTileText() const;
    int TilesMarkedNew() const;
    bool TileLocked(const std::string& caption) const;
    // The button of the nth tile (from 0, in the list's order) with that caption while it can be pressed and
    // lies in the list's view; a swipe over the list that brings it into view when it lies outside (none when
    // it is in view or absent).
    std::optional<Engine::Vector2> TileButton(const std::string& caption, int nth = 0) const;
    std::optional<std::pair<Engine::Vector2, Engine::Vector2>> SwipeToward(const std::string& caption,
                                                                           int nth = 0) const;

    // The operator message pop-up (not the video's) is open, in the emergency layout when asked; its close
    // (the emergency layout's own cross) while shown.
    bool MessageOpen(bool emergency) const;
    std::optional<Engine::Vector2> MessageClose() const;

    // The host's video pop-up: open, its clip prepared (the play button usable), its play button, playing,
    // and its close while shown.
    bool CameoOpen() const;
    bool CameoReady() const;
    std::optional<Engine::Vector2> CameoPlay() const;
    bool CameoPlaying() const;
    std::optional<Engine::Vector2> CameoClose() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
