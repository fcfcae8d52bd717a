#pragma once

#include <cstdint>

namespace Tovak::Core {

struct CivilDate {
    std::int64_t year = 1970;
    int month = 1;
    int day = 1;
};

// Proleptic Gregorian calendar arithmetic on day numbers counted from 1970-01-01, valid for any
// year (not only the range of DateTime), so time-zone rules can be evaluated just outside it.
struct Calendar {
    static bool IsLeapYear(std::int64_t year);
    static int DaysInMonth(std::int64_t year, int month);
    static std::int64_t DaysFromCivil(std::int64_t year, int month, int day);
    static CivilDate CivilFromDays(std::int64_t days);
    // 0 for Sunday up to 6 for Saturday.
    static int WeekdayFromDays(std::int64_t days);
    // Floor division, for day numbers of instants before 1970.
    static std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor);
};

}  // namespace Tovak::Core
