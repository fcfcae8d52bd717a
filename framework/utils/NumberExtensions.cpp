/*
 * Builds an English ordinal, testing the last two digits before the last one alone picks the
 * suffix.
 */
#include "framework/utils/NumberExtensions.h"

namespace Tovak::Framework {

std::string ToStringWithOrdinalSuffix(int number) {
    std::string text = std::to_string(number);
    if (number < 0) {
        return text + "th";
    }
    // 112 leaves 12 and takes "th", although its last digit alone would give "nd".
    const int lastTwo = number % 100;
    if (lastTwo >= 11 && lastTwo <= 13) {
        return text + "th";
    }
    switch (number % 10) {
        case 1:
            return text + "st";
        case 2:
            return text + "nd";
        case 3:
            return text + "rd";
        default:
            return text + "th";
    }
}

}  // namespace Tovak::Framework
