#pragma once

#include <optional>
#include <string>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Play {

// The live room as a player meets it: the chat's field and its last line, the thumbs-up and the gifts
// playing, the video break over the room, and the leagues (their icon, the points flying to it, the league
// change's reward and the league's table).
class RoomProbe {
public:
    explicit RoomProbe(ProbeScope scope);

    std::optional<Engine::Vector2> ChatField() const;
    // The room's chat ends with that line.
    bool ChatEndsWith(const std::string& line) const;

    std::optional<Engine::Vector2> ThumbsUpButton() const;
    // A gift plays over the room.
    bool GiftPlaying() const;

    // The break's clip shows over the room.
    bool VideoBreakShown() const;

    std::optional<Engine::Vector2> LeagueIcon() const;
    // The round reward's league points fly to the league icon.
    bool LeaguePointsFlying() const;
    bool LeagueChangeOpen() const;
    std::optional<Engine::Vector2> LeagueChangeConfirm() const;
    bool LeagueTableOpen() const;
    std::optional<Engine::Vector2> LeagueTableClose() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
