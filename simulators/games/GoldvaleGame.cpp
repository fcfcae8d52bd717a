/*
 * Supplies the game's reel strips, bets and configuration, and answers each spin with the same
 * fixed result. The stops, the strip's opening entries and the outcome's cells depend on one
 * another, so change them together.
 */
#include "simulators/games/GoldvaleGame.h"

#include "protocol/api/SlotGameSpinResponse.pb.h"
#include "protocol/common/SlotGameConfig.pb.h"
#include "simulators/games/SoloGameConfig.h"
#include "simulators/games/StripBuilder.h"

namespace Tovak::Slots {

namespace {

constexpr int CannedStop = 12;

std::vector<std::string> BuildStrip() {
    // The mixed even entries 0 to 152, one per plan entry (entry = 2 x index).
    Simulators::StripPlan mixed;
    mixed.length = 77;
    // The counts add up to 77, the plan's length, so the pinned entries are part of them; both
    // WildX10 are pinned, at 9 and 30.
    mixed.counts = {{"Wild", 22}, {"Low2", 11}, {"Low1", 10}, {"Low3", 8},   {"Low4", 8},
                    {"High1", 7}, {"High3", 5}, {"High2", 4}, {"WildX10", 2}};
    const char* opening[] = {"High1", "Wild",  "Low3", "High2", "Low1",
                             "High3", "High2", "Low2", "Low4",  "WildX10"};
    for (int at = 0; at < 10; ++at) {
        mixed.fixed[at] = opening[at];
    }
    mixed.fixed[29] = "Wild";
    mixed.fixed[30] = "WildX10";
    const std::vector<std::string> even = Simulators::BuildStrip(mixed);
    std::vector<std::string> strip(GoldvaleGame::StripLength, "Blocker");
    for (int at = 0; at < GoldvaleGame::StripLength; at += 2) {
        // Even entry 14 takes plan entry 7, the pinned Low2. Entry 152 takes the last one, 76;
        // even entries past it become Wild.
        strip[static_cast<std::size_t>(at)] = at <= 152 ? even[static_cast<std::size_t>(at / 2)] : "Wild";
    }
    // Replaces the blocker between pinned entries 58, Wild, and 60, WildX10.
    strip[59] = "Low2";
    return strip;
}

}  // namespace

const std::vector<std::vector<std::string>>& GoldvaleGame::Strips() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<std::vector<std::string>> strips = [] {
        const std::vector<std::string> strip = BuildStrip();
        return std::vector<std::vector<std::string>>{strip, strip, strip};
    }();
    return strips;
}

std::vector<int> GoldvaleGame::BetsPerLine() {
    return {100, 500, 1000, 1500, 2000, 3000, 5000, 10000, 100000};
}

void GoldvaleGame::FillConfig(Api::SlotGameConfig& config) {
    FillSoloGameConfig(config, Api::goldvale, Strips(), BetsPerLine());
}

void GoldvaleGame::GenerateSpin(Api::SlotGameSpinResponse& response) {
    // Emptied first, so a reused response does not gather stops and outcomes from earlier spins.
    response.clear_reel_stops();
    response.clear_outcomes();
    // Entry stop + 2 of each reel is the outcome's line cell: entry 14, a "Low2" between blockers, so the
    // window shows the strip's symbols and blanks alternating (entries 12 to 16), the paid one on the line.
    for (int reel = 0; reel < 3; ++reel) {
        response.add_reel_stops(CannedStop);
    }
    Api::SlotOutcome& outcome = *response.add_outcomes();
    outcome.set_multiplier(20);
    outcome.set_type(Api::regular);
    outcome.set_free_spins(0);
    outcome.mutable_payline()->set_index(0);
    for (int reel = 0; reel < 3; ++reel) {
        Api::SlotOutcomeSymbol& cell = *outcome.add_combination();
        cell.set_reel_index(reel);
        cell.set_reel_position(2);
    }
    // Taking the mutable message marks it as present even though its values are all zero.
    Api::SlotFreeSpinsState& freeSpins = *response.mutable_free_spins_state();
    freeSpins.set_free_spins_left(0);
    freeSpins.set_free_spins_done(0);
    freeSpins.set_free_spins_winnings(0);
}

}  // namespace Tovak::Slots
