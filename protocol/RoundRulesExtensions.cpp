/*
 * Turns the percentage thresholds and flags of a round's rules into yes-or-no answers and a
 * winning shape. Both percentage tests go through the same rounded threshold and compare strictly,
 * so a count equal to its threshold passes neither.
 */
#include "protocol/RoundRulesExtensions.h"

#include "protocol/common.pb.h"

namespace Tovak::Api {

// A pool of 30 at 25 percent gives 750, so 7 plus 1 for the remainder: 8. The product is taken in
// 64 bits because two int values can overflow 32.
std::int64_t RoundRulesExtensions::GetBingoThreshold(int bingoPool, int percent) {
    const std::int64_t share = static_cast<std::int64_t>(bingoPool) * percent;
    // Division truncates towards zero, which rounds a negative share up already.
    return share / 100 + (share % 100 > 0 ? 1 : 0);
}

// With a threshold of 8, 9 bingos left offer the late join and 8 do not.
bool RoundRulesExtensions::IsLateJoinOffered(const RoundRules& rules, int bingoPool, int bingoLeft) {
    return bingoLeft > GetBingoThreshold(bingoPool, rules.join_active_round_threshold());
}

bool RoundRulesExtensions::IsAutoplayBingoCallAllowed(const RoundRules& rules, int bingoPool, int bingoLeft) {
    return bingoLeft < GetBingoThreshold(bingoPool, rules.autoplay_bingo_call_threshold());
}

bool RoundRulesExtensions::CanBuyCardsForRunningRound(int ballsCalled, bool activeRoundEntryAllowed) {
    return ballsCalled < LateEntryBallCount || activeRoundEntryAllowed;
}

bool RoundRulesExtensions::IsRoundOver(int bingoLeft) {
    return bingoLeft < 2;
}

WinningShape RoundRulesExtensions::GetWinningShape(const RoundRules& rules) {
    // Tested first, so that a pattern sent along with a blackout round has no effect.
    if (rules.blackout_mode_enabled()) {
        return WinningShape::Blackout;
    }
    return rules.custom_bingo_pattern_size() > 0 ? WinningShape::Custom : WinningShape::Standard;
}

}  // namespace Tovak::Api
