/*
 * Turns a server error's expiry text into local time.
 */
#include "framework/api/ApiServerError.h"

namespace Tovak::Framework {

Core::DateTime ApiServerError::LocalTimeExpires() const {
    const auto utc = Core::DateTime::TryParseIso(expires);
    if (!utc) {
        // Returned without zone conversion, so callers can compare it with MinValue.
        return Core::DateTime::MinValue();
    }
    return utc->ToLocalTime();
}

}  // namespace Tovak::Framework
