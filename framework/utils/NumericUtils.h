#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Framework {

// How the client writes amounts, prices, large numbers, ordinals and remaining times.
class NumericUtils {
public:
    NumericUtils() = delete;

    // "#,#;#,#;0" invariant, in single precision: 10000 is "10,000", -1500 is "1,500", 0.4 is "0".
    static std::string CreditFormat(float amount);
    // "$4.99".
    static std::string MoneyFormat(float amount);
    // One decimal in the current culture with "k", "m", "b" or "t" (1500 is "1.5k"); the unit is chosen
    // before rounding, so 999,960 is "1000.0k".
    static std::string AbbreviatedCurrencyFormat(std::int64_t value);

    // "st", "nd", "rd" or "th"; "th" whenever the tens digit is 1.
    static std::string_view GetOrdinalSuffix(int number);
    static std::string Ordinal(int number);

    // "1 day 5 minutes 1 second"; empty under one second.
    static std::string GetTimeSpanHumanReadableText(Core::TimeSpan span);
    // "1 day 02:03:04", "00:59:00"; a negative span counts as zero.
    static std::string GetRemainingTimeText(Core::DateTime from, Core::DateTime to);
    // The two largest units: "2d 5h", "3h 0m", "0m 45s".
    static std::string GetRemainingShortTime(Core::TimeSpan span);
    // The same, a negative span counting as zero.
    static std::string GetRemainingShortTime(Core::DateTime from, Core::DateTime to);
};

}  // namespace Tovak::Framework
