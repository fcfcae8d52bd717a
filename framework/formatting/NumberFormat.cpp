/*
 * Turns floating-point numbers into text by rounding their decimal digits rather than the binary
 * value. RoundNumber has ShortestDigits extract the digits and RoundTo cut them, and the
 * formatters then add the sign, grouping or decimal separator they need. NaN and infinities branch
 * off before that, since they have no digits to extract. The functions that return a rounded
 * number work on the binary value instead.
 */
#include "framework/formatting/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace Tovak::Framework {

namespace {

// A finite number as decimal digits: the value is 0.<digits> times 10^pointPosition, sign apart.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    // With digits "1234", position 2 means 12.34, 0 means 0.1234 and -1 means 0.01234.
    int pointPosition = 0;
};

template <class T>
DecimalDigits ShortestDigits(T value) {
    char buffer[64];
    // Without a precision this writes the shortest text that reads back as the same T, with one
    // digit before the point: 1234.5 gives 1.2345e+03, so the point position is the exponent plus
    // one, 4.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    DecimalDigits decimal;
    std::size_t at = 0;
    if (text[at] == '-') {
        decimal.negative = true;
        ++at;
    }
    const std::size_t exponentAt = text.find('e');
    for (; at < exponentAt; ++at) {
        if (text[at] != '.') {
            decimal.digits.push_back(text[at]);
        }
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(exponentAt + 1);
    // from_chars does not accept the leading plus that to_chars writes for exponents of zero and
    // above.
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    decimal.pointPosition = exponent + 1;
    return decimal;
}

// Rounds to the decimals with halves away from zero; the digits then hold exactly the whole part and
// the decimals, the whole part at least one digit long.
void RoundTo(DecimalDigits& decimal, int decimals) {
    if (decimal.pointPosition < 1) {
        // Makes room for a whole digit: 0.05 arrives as "5" at position -1 and becomes "005" at
        // position 1.
        decimal.digits.insert(0, static_cast<std::size_t>(1 - decimal.pointPosition), '0');
        decimal.pointPosition = 1;
    }
    const std::size_t keep = static_cast<std::size_t>(decimal.pointPosition + decimals);
    if (decimal.digits.size() <= keep) {
        decimal.digits.append(keep - decimal.digits.size(), '0');
        return;
    }
    // The first dropped digit decides alone: 2.675 to two decimals keeps "267", drops a 5 and
    // becomes "268".
    const bool up = decimal.digits[keep] >= '5';
    decimal.digits.resize(keep);
    if (!up) {
        return;
    }
    for (std::size_t i = keep; i-- > 0;) {
        if (decimal.digits[i] != '9') {
            ++decimal.digits[i];
            return;
        }
        decimal.digits[i] = '0';
    }
    // The carry ran through nines only: 9.99 to one decimal goes from "99" to "00" and then "100",
    // with the point now after two digits, so 10.0.
    decimal.digits.insert(decimal.digits.begin(), '1');
    ++decimal.pointPosition;
}

std::string Grouped(std::string_view whole, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Counts the digits still to come, so 1234567 gets separators before the 2 and the 5.
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            text += separator;
        }
        text += whole[i];
    }
    return text;
}

template <class T>
std::string NotFinite(T value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

// The rounded number: its sign, whole part (no leading zeros, at least "0") and decimals.
struct Rounded {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

template <class T>
Rounded RoundNumber(T value, int decimals) {
    DecimalDigits decimal = ShortestDigits(value);
    RoundTo(decimal, decimals);
    Rounded rounded;
    const auto point = static_cast<std::size_t>(decimal.pointPosition);
    const std::size_t firstDigit = decimal.digits.find_first_not_of('0');
    rounded.negative = decimal.negative && firstDigit != std::string::npos;
    rounded.whole = decimal.digits.substr(0, point);
    // When the whole part is all zeros the search returns npos, and the minimum then leaves the
    // last zero standing.
    rounded.whole.erase(0, std::min(rounded.whole.find_first_not_of('0'), rounded.whole.size() - 1));
    rounded.fraction = decimal.digits.substr(point);
    return rounded;
}

template <class T>
std::string N0(T value, const Culture& culture) {
    if (!std::isfinite(value)) {
        return NotFinite(value);
    }
    const Rounded rounded = RoundNumber(value, 0);
    return (rounded.negative ? "-" : "") + Grouped(rounded.whole, culture.groupSeparator);
}

template <class T>
std::string Fixed(T value, int decimals, const Culture& culture) {
    if (!std::isfinite(value)) {
        return NotFinite(value);
    }
    decimals = std::max(decimals, 0);
    const Rounded rounded = RoundNumber(value, decimals);
    std::string text = (rounded.negative ? "-" : "") + rounded.whole;
    if (decimals > 0) {
        text += culture.decimalSeparator;
        text += rounded.fraction;
    }
    return text;
}

// Leaves the sign unread, so -1234.5 gives "1,235" and negative infinity gives "Infinity".
template <class T>
std::string Magnitude(T value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return "Infinity";
    }
    const Rounded rounded = RoundNumber(value, 0);
    return Grouped(rounded.whole, Culture::Invariant().groupSeparator);
}

// The floor goes towards negative infinity, so the difference is never negative: -2.5 has floor -3
// and difference 0.5, and as -3 is odd the result is -2.
template <class T>
T HalfToEven(T value) {
    const T floor = std::floor(value);
    const T difference = value - floor;
    if (difference != T(0.5)) {
        return difference < T(0.5) ? floor : floor + 1;
    }
    return std::fmod(floor, T(2)) == 0 ? floor : floor + 1;
}

}  // namespace

std::string FormatN0(double value, const Culture& culture) {
    return N0(value, culture);
}

std::string FormatN0(float value, const Culture& culture) {
    return N0(value, culture);
}

std::string FormatFixed(double value, int decimals, const Culture& culture) {
    return Fixed(value, decimals, culture);
}

// Must not widen to double first: 2.675f would then bring digits just below 2.675 and round to
// 2.67, not 2.68.
std::string FormatFixed(float value, int decimals, const Culture& culture) {
    return Fixed(value, decimals, culture);
}

std::string FormatGroupedMagnitude(double value) {
    return Magnitude(value);
}

std::string FormatGroupedMagnitude(float value) {
    return Magnitude(value);
}

double RoundHalfAwayFromZero(double value) {
    return std::round(value);
}

double RoundHalfToEven(double value) {
    return HalfToEven(value);
}

float RoundHalfToEven(float value) {
    return HalfToEven(value);
}

}  // namespace Tovak::Framework
