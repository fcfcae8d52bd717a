/*
 * Reads from a bingo claim's response how long the card stays locked and how many coins the
 * jackpot paid. Both results keep "nothing to read" (none) apart from a real 0.
 */
#include "protocol/BingoCallResponseExtensions.h"

#include "platform/core/DateTime.h"
#include "protocol/api.pb.h"

namespace Tovak::Api {

std::optional<std::int64_t> BingoCallResponseExtensions::GetLockSeconds(const BingoCallResponse& response,
                                                                        const Core::DateTime& serverNow) {
    const std::optional<Core::DateTime> end = Core::DateTime::TryParseIso(response.timeout_end());
    if (!end) {
        return std::nullopt;
    }
    const std::int64_t ticks = (*end - serverNow).Ticks();
    if (ticks <= 0) {
        return 0;
    }
    constexpr std::int64_t perSecond = Core::TimeSpan::TicksPerSecond;
    // Rounds up without adding to ticks first, which could overflow: 1.5 seconds gives 1 + 1 = 2,
    // exactly 2 seconds gives 2.
    return ticks / perSecond + (ticks % perSecond != 0 ? 1 : 0);
}

std::optional<std::int32_t> BingoCallResponseExtensions::GetJackpotCoins(const BingoCallResponse& response) {
    for (const RewardItem& item : response.jackpot_reward()) {
        if (item.item_id() == Coins) {
            // Later coin entries are not added to this one.
            return item.amount();
        }
    }
    return std::nullopt;
}

}  // namespace Tovak::Api
