/*
 * Turns the texts of a run's details into parsed times, offsets from the server's time and waits
 * between phases; the first text that does not parse ends the work with no result.
 */
#include "slots/orchard/BonusRoundTimes.h"

#include <algorithm>

#include "framework/time/DateTimeUtils.h"
#include "protocol/common/SlotRoomBonusRoundRunDetails.pb.h"

namespace Tovak::SlotClient {

std::optional<BonusRoundTimes> BonusRoundTimes::Parse(const Api::SlotRoomBonusRoundRunDetails& details,
                                                      std::string* error) {
    // The server's time comes first and the phases follow in the order of the Phase enum, because
    // the code below reads phase p from slot p + 1.
    const std::array<std::pair<const char*, const std::string*>, PhaseCount + 1> texts{{
        {"server_time", &details.server_time()},
        {"bonus_round_start_time", &details.bonus_round_start_time()},
        {"wheel_spin_start_time", &details.wheel_spin_start_time()},
        {"game_start_time", &details.game_start_time()},
        {"reward_start_time", &details.reward_start_time()},
        {"leaderboard_start_time", &details.leaderboard_start_time()},
    }};
    std::array<Core::DateTime, PhaseCount + 1> parsed{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::optional<Core::DateTime> time =
            Framework::DateTimeUtils::TryParseFromIso(*texts[i].second);
        if (!time) {
            if (error != nullptr) {
                *error = std::string(texts[i].first) + " \"" + *texts[i].second + "\"";
            }
            return std::nullopt;
        }
        parsed[i] = *time;
    }
    BonusRoundTimes result;
    result.serverTime = parsed[0];
    double elapsed = 0;
    for (std::size_t phase = 0; phase < PhaseCount; ++phase) {
        result.times[phase] = parsed[phase + 1];
        result.spans[phase] = (parsed[phase + 1] - parsed[0]).TotalSeconds();
        // Here elapsed is the sum of the waits so far, so a phase earlier than its predecessor
        // waits 0. Spans of -5, 10, 8, 30 and 40 give gaps of 0, 10, 0, 20 and 10.
        result.gaps[phase] = std::max(0.0, result.spans[phase] - elapsed);
        elapsed += result.gaps[phase];
    }
    return result;
}

}  // namespace Tovak::SlotClient
