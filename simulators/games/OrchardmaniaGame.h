#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tovak::Api {
class SlotRoomGameConfig;
class SlotRoomGameSpinResponse;
}  // namespace Tovak::Api

namespace Tovak::SlotClient {

// Orchardmania, the slot room's game, as its server configures it: five strips over thirteen codes (H1 to H5,
// L1 to L5, "Wild", "MinorJP", "MajorJP"), 35 paylines, ten pay rules, eight bets per line and the least bets
// for the bonus round and each jackpot. The window is 5 reels by 3 rows; a reel stop s shows strip entries
// s, s + 1 and s + 2 (wrapping) in rows 0 to 2, and a window cell is row x 5 + reel.
struct OrchardmaniaGame {
    static constexpr int LinesCount = 35;
    static constexpr int BonusRoundEligibleBetPerLine = 100;
    static constexpr int PaylineCount = 35;

    // The five strips, built once (StripBuilder) around the counts, special positions, openings and the
    // windows of the canned spins; strip 3 is strip 1, strip 4 strip 2, and strip 5 strip 1 with "MajorJP"
    // put in at 128.
    static const std::vector<std::vector<std::string>>& Strips();
    static std::vector<int> BetsPerLine();
    // The least bet per line that can win the jackpot type (a SlotRoomJackpotType value): mini 10, minor 100,
    // major 500; 0 for the grand jackpot and any other value.
    static int JackpotEligibleBetPerLine(int jackpotType);
    // The balance the room's jackpot of the type holds when a player joins: mini 500, minor 2000, major
    // 10000, grand 50000; 0 for any other value.
    static std::int64_t JackpotStartBalance(int jackpotType);
    // The five window cells (row x 5 + reel) of payline 0 to 34, reel 0 first; empty for another index.
    static std::vector<int> PaylineCells(int index);

    // The configuration's game data: id, reels, bets per line, paylines (whose coordinates' row holds the
    // cell index), pay rules (5, 4 and 3 of a kind), the jackpots' and the bonus round's least bets per line.
    static void FillConfig(Api::SlotRoomGameConfig& config);
};

// Orchardmania's canned spins, taken in turn: the jackpot spin (stops 30, 3, 106, 3, 30, the major jackpot of
// 6405 collected, no line win, the mini jackpot's balance as the room holds it), then the wild spin (stops
// 47, 105, 46, 103, 92, three random wilds and seven line wins whose multipliers sum to 23), then the jackpot
// spin again, and so on. The bet changes neither.
class OrchardmaniaSpins {
public:
    // The next spin as the server answers it: reel stops, outcomes (rows 0 to 2), random wilds, jackpot
    // balances and payouts, and the free-spin counters (all 0). The rest of the response is left as it is.
    void GenerateSpin(Api::SlotRoomGameSpinResponse& response);
    int SpinIndex() const { return _spinIndex; }

private:
    int _spinIndex = 0;
};

}  // namespace Tovak::SlotClient
