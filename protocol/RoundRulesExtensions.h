#pragma once

#include <cstdint>

namespace Tovak::Api {

class RoundRules;

// The winning shape of a round.
enum class WinningShape {
    // Every row, every column and both diagonals.
    Standard,
    // The round's custom pattern.
    Custom,
    // Every cell of the card.
    Blackout,
};

// The threshold tests of a round. Thresholds are whole percentages of the round's bingo pool,
// rounded up to a whole number of bingos before they are compared.
class RoundRulesExtensions {
public:
    // Balls called before which anyone may still buy cards for the running round.
    static constexpr int LateEntryBallCount = 5;

    // ceil(bingoPool x percent / 100), exact for every int32 pool and percentage.
    static std::int64_t GetBingoThreshold(int bingoPool, int percent);
    // Whether joining the running round late is offered: more bingos left than the round's late-join
    // threshold.
    static bool IsLateJoinOffered(const RoundRules& rules, int bingoPool, int bingoLeft);
    // Whether automatic bingo calls are allowed: fewer bingos left than the round's autoplay
    // threshold.
    static bool IsAutoplayBingoCallAllowed(const RoundRules& rules, int bingoPool, int bingoLeft);
    // Whether cards can be bought for the running round: fewer than five balls called, or late entry
    // allowed by the round state.
    static bool CanBuyCardsForRunningRound(int ballsCalled, bool activeRoundEntryAllowed);
    // Whether a round joined with so few bingos left counts as over: fewer than two.
    static bool IsRoundOver(int bingoLeft);
    // Blackout when the round is a blackout round, whatever its custom pattern; else the custom
    // pattern when the round has one; else the standard patterns.
    static WinningShape GetWinningShape(const RoundRules& rules);
};

}  // namespace Tovak::Api
