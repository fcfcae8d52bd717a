#pragma once

#include <string>
#include <tuple>

#include "framework/storage/JsonConversion.h"
#include "platform/core/DateTime.h"

namespace Tovak::Framework {

// The JSON error body of a failed REST request. `code` is an Api::ErrorCode or one of ApiErrorCodes; 0
// (no_error) when the body has none.
struct ApiServerError {
    int status = 0;
    std::string title;
    std::string detail;
    int code = 0;
    // The end of a ban or lock, UTC, as "yyyy-MM-ddTHH:mm:ss.fffZ"; may be empty.
    std::string expires;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("status", &ApiServerError::status), Member("title", &ApiServerError::title),
                          Member("detail", &ApiServerError::detail), Member("code", &ApiServerError::code),
                          Member("expires", &ApiServerError::expires)};
    }

    // `expires` in the current local zone; the minimum date when it is empty or not exactly in the form.
    Core::DateTime LocalTimeExpires() const;
};

// Codes the server sends outside Api::ErrorCode that callers act on.
struct ApiErrorCodes {
    static constexpr int ReferralCodeExpired = 68;
    // Bingo hall: 85 and 86 switch the progress feature off; 85, 87 and 88 are agent code errors.
    static constexpr int BingoHallUnavailable = 85;
    static constexpr int BingoHallProgressDisabled = 86;
    static constexpr int BingoHallAgentCodeInvalid = 87;
    static constexpr int BingoHallAgentCodeRefused = 88;
    static constexpr int SlotSpinRefused = 96;
    static constexpr int PullTabRowAlreadyRevealed = 111;
};

}  // namespace Tovak::Framework
