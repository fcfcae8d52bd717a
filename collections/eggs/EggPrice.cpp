#include "collections/eggs/EggPrice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "framework/time/DateTimeUtils.h"
#include "protocol/api/Egg.pb.h"

namespace Tovak::Application::EggPrice {

namespace {

// A ceiling as a 32-bit number: beyond the range it is clamped to it; not a number (or infinite, as with a
// duration of 0) reads as the smallest, which the price's floor of 1 then takes.
std::int32_t SaturatingInt32(double value) {
    if (!std::isfinite(value)) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<Core::DateTime> EndTimeOf(const Api::Egg& egg) {
    const std::string& text = egg.incubation_end_time();
    if (text.empty()) {
        return std::nullopt;
    }
    return Framework::DateTimeUtils::TryParseFromIso(text);
}

bool HasUnreadableEndTime(const Api::Egg& egg) {
    return !egg.incubation_end_time().empty() && !EndTimeOf(egg);
}

int SpeedUpPrice(const Api::Egg& egg, Core::DateTime now) {
    const std::int32_t cost = egg.instant_opening_cost();
    const std::optional<Core::DateTime> end = EndTimeOf(egg);
    if (!end) {
        return cost;
    }
    const double remaining = (*end - now).TotalSeconds();
    const std::int64_t duration = static_cast<std::int64_t>(egg.incubation_time()) * 60;
    const double raw = std::ceil(remaining / static_cast<double>(duration) * static_cast<double>(cost));
    return std::min(cost, std::max<std::int32_t>(1, SaturatingInt32(raw)));
}

}  // namespace Tovak::Application::EggPrice
