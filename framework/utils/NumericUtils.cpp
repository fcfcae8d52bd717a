/*
 * Formats amounts, ordinals and time spans as short display texts. The time functions share
 * WholeDays for the day count, and the longer ones join pieces from Part, which leaves out a unit
 * below one. The overloads that take two dates turn an end already past into zero time left before
 * formatting.
 */
#include "framework/utils/NumericUtils.h"

#include <cmath>

#include "framework/formatting/NumberFormat.h"
#include "framework/formatting/TimeFormat.h"
#include "platform/core/CompositeFormat.h"

namespace Tovak::Framework {

namespace {

// Counts full days over the whole span, so 49 hours give 2.
int WholeDays(Core::TimeSpan span) {
    return static_cast<int>(std::floor(span.TotalDays()));
}

// "3 hours ", "1 hour ": the count, a space, the word, a space; nothing below one.
std::string Part(int count, std::string_view one, std::string_view many) {
    if (count < 1) {
        return {};
    }
    return Core::Format("{0} {1} ", count, count == 1 ? one : many);
}

Core::TimeSpan NotNegative(Core::TimeSpan span) {
    return span < Core::TimeSpan::Zero() ? Core::TimeSpan::Zero() : span;
}

}  // namespace

std::string NumericUtils::CreditFormat(float amount) {
    return FormatGroupedMagnitude(amount);
}

std::string NumericUtils::MoneyFormat(float amount) {
    // The invariant culture keeps the decimal separator the same whatever the player's culture.
    return "$" + FormatFixed(amount, 2, Culture::Invariant());
}

std::string NumericUtils::AbbreviatedCurrencyFormat(std::int64_t value) {
    const auto v = static_cast<double>(value);
    double shown = v;
    std::string_view suffix;
    // The value is a whole number, so the bounds at 999,999 leave no gap: 1,500 is shown as 1.5
    // with "k", and 1,000,000 as 1.0 with "m". Below 1000 no suffix is added.
    if (v >= 1e12) {
        shown = v / 1e12;
        suffix = "t";
    } else if (v > 999'999 && v < 1e9) {
        shown = v / 1e6;
        suffix = "m";
    } else if (v >= 1e9 && v < 1e12) {
        shown = v / 1e9;
        suffix = "b";
    } else if (v >= 1000 && v <= 999'999) {
        shown = v / 1000;
        suffix = "k";
    }
    return FormatFixed(shown, 1) + std::string(suffix);
}

std::string_view NumericUtils::GetOrdinalSuffix(int number) {
    // A tens digit of 1 covers 10 to 19 in any hundred, so 111 takes "th".
    if (number / 10 % 10 == 1) {
        return "th";
    }
    switch (number % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

std::string NumericUtils::Ordinal(int number) {
    return Core::Format("{0}{1}", number, GetOrdinalSuffix(number));
}

std::string NumericUtils::GetTimeSpanHumanReadableText(Core::TimeSpan span) {
    std::string text = Part(WholeDays(span), "day", "days") + Part(span.Hours(), "hour", "hours") +
                       Part(span.Minutes(), "minute", "minutes") + Part(span.Seconds(), "second", "seconds");
    // Each part ends in a space, so the last one is trimmed; a span under one second gives an
    // empty text.
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

std::string NumericUtils::GetRemainingTimeText(Core::DateTime from, Core::DateTime to) {
    const Core::TimeSpan span = NotNegative(to - from);
    const int days = WholeDays(span);
    return Part(days, "day", "days") + FormatHoursMinutesSeconds(span);
}

// Shows the largest unit that is at least one and the next below it: 26 hours give "1d 2h", 45
// seconds "0m 45s". The span is used as given, without clamping.
std::string NumericUtils::GetRemainingShortTime(Core::TimeSpan span) {
    const int days = WholeDays(span);
    if (days >= 1) {
        return Core::Format("{0}d {1}h", days, span.Hours());
    }
    if (span.Hours() >= 1) {
        return Core::Format("{0}h {1}m", span.Hours(), span.Minutes());
    }
    return Core::Format("{0}m {1}s", span.Minutes(), span.Seconds());
}

std::string NumericUtils::GetRemainingShortTime(Core::DateTime from, Core::DateTime to) {
    return GetRemainingShortTime(NotNegative(to - from));
}

}  // namespace Tovak::Framework
