#include "protocol/StorePrice.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Tovak::Api::StorePrice {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::int32_t> ToHundredths(std::string_view decimal) {
    const bool negative = !decimal.empty() && decimal.front() == '-';
    if (negative) {
        decimal.remove_prefix(1);
    }
    const std::size_t dot = decimal.find('.');
    const std::string_view whole = decimal.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view() : decimal.substr(dot + 1);
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    // The largest magnitude that fits: 2^31 hundredths for a negative price, one less otherwise.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t units = 0;
    for (char c : whole) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        units = units * 10 + (c - '0');
        if (units * 100 > limit) {
            return std::nullopt;
        }
    }
    // Digits past the second decimal are dropped, which truncates toward zero.
    std::int64_t hundredths = units * 100;
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        if (!IsDigit(fraction[i])) {
            return std::nullopt;
        }
        if (i == 0) {
            hundredths += (fraction[i] - '0') * 10;
        } else if (i == 1) {
            hundredths += fraction[i] - '0';
        }
    }
    if (hundredths > limit) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -hundredths : hundredths);
}

std::optional<std::int32_t> ToHundredths(double price) {
    // Anything this large is outside the range in any case; the check keeps the text short.
    if (!std::isfinite(price) || std::fabs(price) >= 1e8) {
        return std::nullopt;
    }
    // The fixed form of the smallest subnormal has a little over 320 fraction digits.
    std::array<char, 512> text{};
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), price, std::chars_format::fixed);
    if (error != std::errc()) {
        return std::nullopt;
    }
    return ToHundredths(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

std::string ToDecimalText(std::int32_t hundredths) {
    const std::int64_t value = hundredths;
    const std::int64_t magnitude = value < 0 ? -value : value;
    const std::int64_t cents = magnitude % 100;
    // Appended piece by piece: GCC 12's optimiser warns falsely about a copy bound in "-" + std::string.
    std::string text = value < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += cents < 10 ? ".0" : ".";
    text += std::to_string(cents);
    return text;
}

}  // namespace Tovak::Api::StorePrice
