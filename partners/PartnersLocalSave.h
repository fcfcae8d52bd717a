#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovak::Application {

// The partner points the player has last seen, per collab position, for one player and one event; kept
// as JSON under Key with its members in this order.
struct PartnersLocalSave {
    static constexpr std::string_view Key = "PartnersLocalSave";
    static constexpr int Positions = 4;

    std::string Id;
    std::string EventId;
    std::vector<int> LastSeenScores = std::vector<int>(Positions, 0);

    // This player's record of this event, with nothing seen yet.
    static PartnersLocalSave Fresh(std::string id, std::string eventId);
    std::string ToJson() const;
    // The record the text holds, its list padded with zeros or cut to Positions entries; none when the
    // text is no such record, with the reason in `error`.
    static std::optional<PartnersLocalSave> FromJson(std::string_view text, std::string& error);
};

}  // namespace Tovak::Application
