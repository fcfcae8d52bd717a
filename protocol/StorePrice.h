#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tovak::Api::StorePrice {

// Prices in hundredths of a currency unit, computed in decimal so that no binary rounding creeps
// in: a real-money catalogue price of 199 is 1.99 US dollars, and a platform's local price of 4.99
// is reported as 499.

// A decimal price text in hundredths, truncated toward zero: "4.99" is 499, "0.999" is 99, "0"
// is 0. The text is digits with an optional leading minus and an optional fraction after a dot;
// anything else (blanks, group separators, exponents, a comma) gives none, as does a value
// outside the 32-bit range.
std::optional<std::int32_t> ToHundredths(std::string_view decimal);

// A price held as a binary floating-point number, in hundredths truncated toward zero. The number
// is read as the shortest decimal text that gives it back, so 4.99 is 499 and not 498. None for
// NaN, infinities and values outside the 32-bit range.
std::optional<std::int32_t> ToHundredths(double price);

// An amount of hundredths as decimal text with two decimals: 199 is "1.99", 0 is "0.00", -5 is
// "-0.05".
std::string ToDecimalText(std::int32_t hundredths);

}  // namespace Tovak::Api::StorePrice
