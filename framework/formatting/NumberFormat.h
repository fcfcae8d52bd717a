#pragma once

#include <string>

#include "framework/formatting/Culture.h"

namespace Tovak::Framework {

// The number texts the system defines. A number is first taken as the shortest decimal text that reads
// back as the same value in its own precision (so 2.675f is 2.675 and 1.45 is 1.45), then rounded to the
// decimals of the format with halves away from zero. NaN gives "NaN", infinities "Infinity" and
// "-Infinity". A result that rounds to zero has no minus sign. Single-precision overloads keep the
// digits of a float (a float above 2^24 has already lost its last digits).

// "N0": a whole number with the culture's group separators (1234567 is "1,234,567" in en-US).
std::string FormatN0(double value, const Culture& culture = Culture::Current());
std::string FormatN0(float value, const Culture& culture = Culture::Current());

// "0.0", "0.00", "F2": the given number of decimals with the culture's decimal separator, no grouping.
std::string FormatFixed(double value, int decimals, const Culture& culture = Culture::Current());
std::string FormatFixed(float value, int decimals, const Culture& culture = Culture::Current());

// "#,#;#,#;0" in the invariant culture: the magnitude rounded to a whole number and grouped by three
// with commas, with no sign for negative numbers, and "0" when it rounds to zero.
std::string FormatGroupedMagnitude(double value);
std::string FormatGroupedMagnitude(float value);

// Rounding to a whole number: halves away from zero (the formats' rule), or to the even neighbour where
// a rule asks for it (2.5 is 2, 3.5 is 4, -2.5 is -2).
double RoundHalfAwayFromZero(double value);
double RoundHalfToEven(double value);
float RoundHalfToEven(float value);

}  // namespace Tovak::Framework
