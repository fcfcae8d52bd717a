#pragma once

#include <string>
#include <vector>

namespace Tovak::Api {
class SlotGameConfig;
class SlotGameSpinResponse;
}  // namespace Tovak::Api

namespace Tovak::Slots {

// Goldvale, the solo mini-slot of 3 reels and one payline: three equal strips of 264 entries whose odd
// entries are "Blocker" (but entry 59, "Low2"), whose even entries 0 to 152 mix the symbols and 154 to 262
// are all "Wild"; "WildX10" stands at 18 and 60. A window cell (reel, row) shows entry stop + row.
struct GoldvaleGame {
    static constexpr int StripLength = 264;

    // Built once (StripBuilder) around the counts and the fixed entries.
    static const std::vector<std::vector<std::string>>& Strips();
    static std::vector<int> BetsPerLine();
    // The configuration's game data: id, reels and bets per line.
    static void FillConfig(Api::SlotGameConfig& config);
    // Every spin: stops 12, 12, 12 and one Regular win of 20 times the bet per line on the line cells (0, 2),
    // (1, 2), (2, 2), with no payline cells; free-spin counters 0. The line cells hold entry 14 ("Low2") on
    // every reel, so the win is the one the reels show, symbols and blanks alternating around it.
    static void GenerateSpin(Api::SlotGameSpinResponse& response);
};

}  // namespace Tovak::Slots
