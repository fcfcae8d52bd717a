#pragma once

#include <cstdint>
#include <optional>

namespace Tovak::Core {
class DateTime;
}

namespace Tovak::Api {

class BingoCallResponse;

// Reading the server's verdict on a bingo claim.
class BingoCallResponseExtensions {
public:
    // How many whole seconds a refused card stays locked: the time from `serverNow` (the
    // server-adjusted clock) to `timeout_end`, rounded up; 0 when the end is not in the future. None
    // when `timeout_end` is not a time in the wire's format.
    static std::optional<std::int64_t> GetLockSeconds(const BingoCallResponse& response,
                                                      const Core::DateTime& serverNow);
    // The jackpot win to show: the amount of the first `Coins` entry of `jackpot_reward`; none when
    // the reward holds no coins.
    static std::optional<std::int32_t> GetJackpotCoins(const BingoCallResponse& response);
};

}  // namespace Tovak::Api
