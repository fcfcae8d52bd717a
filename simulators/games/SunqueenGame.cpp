/*
 * Builds ten strips from a table of counts and fixed entries and answers spins from a script. The
 * table goes through StripBuilder once, and the scripted stops show the symbols their outcomes
 * claim because the table pins those entries. SunqueenSpins steps through the script with one
 * counter: the trigger, two winning free spins, two free spins with random stops, then the same
 * outcome spin from there on. Stops, table and payline rows therefore have to change together.
 */
#include "simulators/games/SunqueenGame.h"

#include <array>
#include <map>
#include <utility>

#include "platform/core/Random.h"
#include "protocol/api/SlotGameSpinResponse.pb.h"
#include "protocol/common/SlotGameConfig.pb.h"
#include "simulators/games/SoloGameConfig.h"
#include "simulators/games/StripBuilder.h"

namespace Tovak::Slots {

namespace {

// A code's place here is its index in the counts of each StripData, so a reorder has to be
// repeated in all ten rows of the table.
const char* const Codes[] = {"Low1",  "Low2",  "Low3",  "Low4", "Low5",   "Low6",
                             "High1", "High2", "High3", "Wild", "Scatter"};

struct StripData {
    int length;
    std::array<int, 11> counts;  // in the order of Codes
    std::vector<int> scatters;
    std::map<int, std::string> windows;
};

// The canned windows fix these entries: the free-spin trigger (stops 24, 0, 4, 0, 18), the outcome spin
// (stops 0, 0, 9, 14, 19) and the free-spin outcome spin (stops 0, 0, 1, 2, 3 on strips 5 to 9); strip 0's
// opening; strip 2's pair of "Low3" at 30 and 31.
std::vector<StripData> Data() {
    return {
        {59,
         {7, 3, 6, 3, 3, 8, 9, 6, 6, 6, 2},
         {24, 52},
         {{0, "Low1"},
          {1, "Low3"},
          {2, "Low2"},
          {3, "High1"},
          {4, "High1"},
          {5, "High1"},
          {25, "Low6"},
          {26, "Low3"}}},
        {61, {5, 3, 5, 5, 4, 4, 6, 6, 6, 15, 2}, {29, 57}, {{0, "Low1"}, {1, "Low5"}, {2, "Low1"}}},
        {47,
         {8, 5, 4, 2, 2, 2, 9, 6, 3, 3, 3},
         {5, 42, 46},
         {{4, "Low2"}, {6, "High3"}, {9, "Low1"}, {10, "Low6"}, {11, "Low1"}, {30, "Low3"}, {31, "Low3"}}},
        {54,
         {7, 2, 4, 3, 4, 3, 15, 9, 3, 3, 1},
         {18},
         {{0, "Wild"}, {1, "Wild"}, {2, "Wild"}, {14, "Low4"}, {15, "Low5"}, {16, "Low1"}}},
        {45,
         {3, 3, 4, 1, 1, 1, 15, 12, 3, 0, 2},
         {19, 41},
         {{16, "High2"}, {17, "High2"}, {18, "High2"}, {20, "Low1"}, {21, "Low2"}}},
        {32, {0, 0, 0, 0, 0, 0, 3, 6, 21, 0, 2}, {12, 28}, {{0, "High3"}}},
        {38, {0, 0, 0, 0, 0, 0, 9, 12, 12, 3, 2}, {9, 25}, {{0, "High3"}}},
        {35, {0, 0, 0, 0, 0, 0, 12, 9, 9, 3, 2}, {0, 16}, {{1, "High1"}}},
        {22, {0, 0, 0, 0, 0, 0, 6, 6, 6, 3, 1}, {9}, {{2, "High3"}, {3, "High2"}}},
        {18, {0, 0, 0, 0, 0, 0, 6, 9, 3, 0, 0}, {}, {{3, "High2"}}},
    };
}

std::vector<std::vector<std::string>> BuildStrips() {
    std::vector<std::vector<std::string>> strips;
    for (const StripData& data : Data()) {
        Simulators::StripPlan plan;
        plan.length = data.length;
        for (std::size_t code = 0; code < data.counts.size(); ++code) {
            plan.counts.emplace_back(Codes[code], data.counts[code]);
        }
        // A block may start before the entry that is fixed: strip 8 fixes "High3" at 2 and "High2"
        // at 3, so the blocks stand at 0 to 2 and 3 to 5, and stop 2 shows "High3", "High2",
        // "High2".
        plan.blocks = {"High1", "High2", "High3", "Wild"};
        plan.fixed = data.windows;
        // Each strip lists as many positions as its scatter count, so the search has no scatter
        // left to place elsewhere.
        for (const int at : data.scatters) {
            plan.fixed[at] = "Scatter";
        }
        strips.push_back(Simulators::BuildStrip(plan));
    }
    return strips;
}

// The line's number and its row on each reel. The numbers have gaps, so PaylineRows searches by
// number instead of indexing.
constexpr std::pair<int, std::array<int, 5>> Paylines[] = {
    {0, {1, 1, 1, 1, 1}}, {1, {0, 0, 0, 0, 0}},  {2, {2, 2, 2, 2, 2}},  {3, {0, 1, 2, 1, 0}},
    {4, {2, 1, 0, 1, 2}}, {17, {0, 0, 2, 0, 0}}, {19, {0, 2, 2, 2, 0}},
};

using Cells = std::vector<std::pair<int, int>>;

void AddCells(google::protobuf::RepeatedPtrField<Api::SlotOutcomeSymbol>& list, const Cells& cells) {
    for (const auto& [reel, row] : cells) {
        Api::SlotOutcomeSymbol& cell = *list.Add();
        cell.set_reel_index(reel);
        cell.set_reel_position(row);
    }
}

Cells PaylineCells(int index) {
    Cells cells;
    const std::vector<int> rows = SunqueenGame::PaylineRows(index);
    for (std::size_t reel = 0; reel < rows.size(); ++reel) {
        cells.emplace_back(static_cast<int>(reel), rows[reel]);
    }
    return cells;
}

void AddOutcome(Api::SlotGameSpinResponse& response, Api::SlotOutcomeType type, int multiplier, int freeSpins,
                int paylineIndex, const Cells& payline, const Cells& combination) {
    Api::SlotOutcome& outcome = *response.add_outcomes();
    outcome.set_type(type);
    outcome.set_multiplier(multiplier);
    outcome.set_free_spins(freeSpins);
    outcome.mutable_payline()->set_index(paylineIndex);
    AddCells(*outcome.mutable_payline()->mutable_coordinates(), payline);
    AddCells(*outcome.mutable_combination(), combination);
}

void SetStops(Api::SlotGameSpinResponse& response, const std::array<int, 5>& stops) {
    for (const int stop : stops) {
        response.add_reel_stops(stop);
    }
}

}  // namespace

const std::vector<std::vector<std::string>>& SunqueenGame::Strips() {
    static const std::vector<std::vector<std::string>> strips = BuildStrips();
    return strips;
}

std::vector<int> SunqueenGame::BetsPerLine() {
    return {10, 50, 100, 250, 500, 1000, 1500, 3000};
}

std::vector<int> SunqueenGame::PaylineRows(int index) {
    for (const auto& [line, rows] : Paylines) {
        if (line == index) {
            return {rows.begin(), rows.end()};
        }
    }
    return {};
}

void SunqueenGame::FillConfig(Api::SlotGameConfig& config) {
    FillSoloGameConfig(config, Api::sunqueen, Strips(), BetsPerLine());
}

void SunqueenSpins::GenerateSpin(Api::SlotGameSpinResponse& response) {
    response.clear_reel_stops();
    response.clear_outcomes();
    const int spin = _freeSpinIndex++;
    // Free spins left, done and winnings by the spin's place in the story.
    constexpr std::array<std::array<int, 3>, 5> counters{
        {{2, 0, 0}, {1, 1, 0}, {2, 2, 200}, {1, 3, 400}, {0, 4, 400}}};
    // Only the first five spins have a row; later ones get zeros. The winnings leave out the
    // current spin's own wins: the first free spin reports 0, the second 200, the third 400.
    const std::array<int, 3> counts =
        spin < 5 ? counters[static_cast<std::size_t>(spin)] : std::array<int, 3>{0, 0, 0};
    Api::SlotFreeSpinsState& freeSpins = *response.mutable_free_spins_state();
    freeSpins.set_free_spins_left(counts[0]);
    freeSpins.set_free_spins_done(counts[1]);
    freeSpins.set_free_spins_winnings(counts[2]);
    if (spin == 0) {
        // The three scatters of the window.
        SetStops(response, {24, 0, 4, 0, 18});
        // The cells are where the stops show "Scatter": entry 24 + 0 on strip 0, 4 + 1 on strip 2
        // and 18 + 1 on strip 4. The payline stays without coordinates.
        AddOutcome(response, Api::free_spins, 0, 2, 0, {}, {{0, 0}, {2, 1}, {4, 1}});
    } else if (spin <= 2) {
        SetStops(response, {0, 0, 1, 2, 3});
        for (int line = 0; line < 5; ++line) {
            const Cells payline = PaylineCells(line);
            AddOutcome(response, Api::regular, 2, 0, line, payline, {payline[0], payline[1]});
        }
    } else if (spin <= 4) {
        // No outcome goes with these stops, and the winnings stay at 400 over both spins.
        for (int reel = 0; reel < 5; ++reel) {
            response.add_reel_stops(_random.Next(99));
        }
    } else {
        SetStops(response, {0, 0, 9, 14, 19});
        AddOutcome(response, Api::regular, 2, 0, 1, PaylineCells(1), {{0, 0}, {1, 0}, {2, 0}});
        AddOutcome(response, Api::regular, 2, 0, 17, PaylineCells(17), {{0, 0}, {1, 0}, {2, 2}});
        AddOutcome(response, Api::regular, 4, 0, 19, PaylineCells(19), {{0, 0}, {1, 2}, {2, 2}, {3, 2}});
    }
}

}  // namespace Tovak::Slots
