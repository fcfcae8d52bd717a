/*
 * Converts between dates, Unix seconds and one ISO text form, leaving the range checks and the
 * parsing to Core::DateTime. A bad number turns into a logged fallback date, while bad text throws
 * or gives no value.
 */
#include "framework/time/DateTimeUtils.h"

#include "framework/logging/Log.h"
#include "platform/core/Clock.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"

namespace Tovak::Framework {

Core::DateTime DateTimeUtils::ConvertFromUnixTimestamp(double seconds) {
    if (const auto date = Core::DateTime::TryFromUnixTimeSeconds(seconds)) {
        return *date;
    }
    Framework::Log::Error(Core::Format("Invalid timestamp: {0}", seconds));
    return Core::DateTime::MaxValue();
}

double DateTimeUtils::ConvertToUnixTimestamp(Core::DateTime date) {
    // The fraction is lost on a round trip: 12.345 s turned into a date comes back as 12.
    return static_cast<double>(date.ToUnixTimeSeconds());
}

Core::DateTime DateTimeUtils::ParseFromIso(std::string_view text) {
    return Core::DateTime::ParseIso(text).WithKind(Core::DateTimeKind::Unspecified);
}

std::optional<Core::DateTime> DateTimeUtils::TryParseFromIso(std::string_view text) {
    const auto date = Core::DateTime::TryParseIso(text);
    // The empty result leaves here, since WithKind needs a date to work on.
    if (!date) {
        return std::nullopt;
    }
    return date->WithKind(Core::DateTimeKind::Unspecified);
}

std::string DateTimeUtils::GetIsoTimeStamp() {
    return GetIsoFromDateTime(Core::FrameLoop::Main().Clock().UtcNow());
}

std::string DateTimeUtils::GetIsoFromDateTime(Core::DateTime date) {
    return date.ToIsoString();
}

}  // namespace Tovak::Framework
