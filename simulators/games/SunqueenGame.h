#pragma once

#include <string>
#include <vector>

namespace Tovak::Api {
class SlotGameConfig;
class SlotGameSpinResponse;
}  // namespace Tovak::Api

namespace Tovak::Core {
class Random;
}  // namespace Tovak::Core

namespace Tovak::Slots {

// Sunqueen, the solo mini-slot of 5 reels by 3 rows and 30 lines with scatter-triggered free spins: ten
// strips, 0 to 4 the base game's reels and 5 to 9 the free spins' (the engine plays strip reel + 5 while free
// spins last). High symbols and "Wild" stand in blocks of three, low symbols and "Scatter" singly (one pair
// of "Low3" on strip 2). Row r of a reel shows entry stop + r, wrapping.
struct SunqueenGame {
    static constexpr int LinesCount = 30;

    // Built once (StripBuilder) around the counts, the scatters' entries and the canned windows.
    static const std::vector<std::vector<std::string>>& Strips();
    static std::vector<int> BetsPerLine();
    // The rows (0 to 2) on reels 0 to 4 of the paylines the canned wins name (0 to 4, 17, 19); empty for
    // others.
    static std::vector<int> PaylineRows(int index);
    // The configuration's game data: id, reels and bets per line.
    static void FillConfig(Api::SlotGameConfig& config);
};

// Sunqueen's canned story, by the count of spins generated so far: a free-spin trigger (2 left), two free
// spins paying 10 times the bet per line (the second re-awarding one: left 2 again, winnings 200), two blank
// free spins on random stops (0 to 98 each, from the random source), then for ever the same base-game spin
// paying 8 times the bet per line.
class SunqueenSpins {
public:
    explicit SunqueenSpins(Core::Random& random) : _random(random) {}

    // The next spin as the server answers it: reel stops, outcomes and the free-spin counters.
    void GenerateSpin(Api::SlotGameSpinResponse& response);
    int FreeSpinIndex() const { return _freeSpinIndex; }

private:
    Core::Random& _random;
    int _freeSpinIndex = 0;
};

}  // namespace Tovak::Slots
