/*
 * Reads a rule text into a standard offset and an optional daylight one with two yearly dates,
 * then tells which offset holds at an instant. Parse drives a Reader from left to right and gives
 * up at the first part that does not fit. OffsetAt finds the local year, has TransitionAt turn
 * both dates into UTC instants of that year and compares the instant with them.
 */
#include "platform/core/PosixTimeZoneRule.h"

#include <cctype>
#include <string>

#include "platform/core/Calendar.h"

namespace Tovak::Core {

namespace {
constexpr std::int64_t SecondsPerDay = 86'400;
}  // namespace

// A cursor over the text. A failed Name, Time or Date may leave the position moved and its output
// partly written, so Parse returns at once instead of trying another reading. Char moves only on a
// match.
class PosixTimeZoneRule::Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool Char(char c) {
        if (AtEnd() || text_[pos_] != c) {
            return false;
        }
        ++pos_;
        return true;
    }

    // An abbreviation: three or more letters, or "<...>" with letters, digits and signs.
    bool Name(std::string& name) {
        const std::size_t start = pos_;
        if (Char('<')) {
            while (!AtEnd() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '+' ||
                                text_[pos_] == '-')) {
                ++pos_;
            }
            name = std::string(text_.substr(start + 1, pos_ - start - 1));
            return name.size() >= 3 && Char('>');
        }
        while (!AtEnd() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
        name = std::string(text_.substr(start, pos_ - start));
        return name.size() >= 3;
    }

    bool Number(int maxDigits, int& value) {
        int digits = 0;
        value = 0;
        while (!AtEnd() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_++] - '0');
            ++digits;
        }
        return digits > 0;
    }

    // [+-]h[h[h]][:mm[:ss]] in seconds, hours at most maxHours.
    bool Time(int maxHours, std::int64_t& seconds) {
        int sign = 1;
        if (Char('-')) {
            sign = -1;
        } else {
            Char('+');
        }
        int hours = 0;
        int minutes = 0;
        int secs = 0;
        if (!Number(3, hours) || hours > maxHours) {
            return false;
        }
        // Seconds are looked for only after minutes. "3:30" gives 12600, and a colon with no
        // digits after it fails.
        if (Char(':') &&
            (!Number(2, minutes) || minutes > 59 || (Char(':') && (!Number(2, secs) || secs > 59)))) {
            return false;
        }
        seconds = sign * (hours * 3600 + minutes * 60 + secs);
        return true;
    }

    bool Date(YearlyDate& date) {
        if (Char('M')) {
            date.form = YearlyDate::Form::MonthWeekDay;
            if (!Number(2, date.month) || date.month < 1 || date.month > 12 || !Char('.') ||
                !Number(1, date.week) || date.week < 1 || date.week > 5 || !Char('.') ||
                !Number(1, date.weekday) || date.weekday > 6) {
                return false;
            }
        } else if (Char('J')) {
            date.form = YearlyDate::Form::JulianNoLeap;
            if (!Number(3, date.day) || date.day < 1 || date.day > 365) {
                return false;
            }
        } else {
            date.form = YearlyDate::Form::ZeroBasedDay;
            if (!Number(3, date.day) || date.day > 365) {
                return false;
            }
        }
        date.seconds = 2 * 3600;
        // The time may reach 167 hours either way, so the change can fall almost a week from the
        // named date.
        return !Char('/') || Time(167, date.seconds);
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::optional<PosixTimeZoneRule> PosixTimeZoneRule::Parse(std::string_view text) {
    Reader in(text);
    PosixTimeZoneRule rule;
    std::int64_t posixOffset = 0;
    if (!in.Name(rule.standard_.abbreviation) || !in.Time(24, posixOffset)) {
        return std::nullopt;
    }
    // The text counts west as positive: the "-1" of "CET-1" reads as -3600 and is stored as 3600.
    rule.standard_.utcOffset = -posixOffset;
    if (in.AtEnd()) {
        return rule;
    }
    ZoneOffset daylight;
    daylight.isDaylight = true;
    daylight.utcOffset = rule.standard_.utcOffset + 3600;
    if (!in.Name(daylight.abbreviation)) {
        return std::nullopt;
    }
    // After the daylight name comes the end of the text, a comma with the dates, or an explicit
    // offset. Without an offset, the one hour ahead of standard time set above stands.
    bool dates = in.Char(',');
    if (!dates && !in.AtEnd()) {
        if (!in.Time(24, posixOffset)) {
            return std::nullopt;
        }
        daylight.utcOffset = -posixOffset;
        dates = in.Char(',');
        if (!dates && !in.AtEnd()) {
            return std::nullopt;
        }
    }
    rule.daylight_ = daylight;
    if (!dates) {
        rule.start_ = YearlyDate{YearlyDate::Form::MonthWeekDay, 0, 3, 2, 0, 2 * 3600};
        rule.end_ = YearlyDate{YearlyDate::Form::MonthWeekDay, 0, 11, 1, 0, 2 * 3600};
        return rule;
    }
    if (!in.Date(rule.start_) || !in.Char(',') || !in.Date(rule.end_) || !in.AtEnd()) {
        return std::nullopt;
    }
    return rule;
}

std::int64_t PosixTimeZoneRule::TransitionAt(std::int64_t year, const YearlyDate& date,
                                             std::int64_t offsetBefore) {
    std::int64_t days = Calendar::DaysFromCivil(year, 1, 1);
    switch (date.form) {
        case YearlyDate::Form::JulianNoLeap:
            // Day 60 means March 1st in every year. In a leap year that is 60 days after January
            // 1st instead of 59, so one day is added from there on.
            days += date.day - 1 + (Calendar::IsLeapYear(year) && date.day >= 60 ? 1 : 0);
            break;
        case YearlyDate::Form::ZeroBasedDay:
            days += date.day;
            break;
        case YearlyDate::Form::MonthWeekDay: {
            const std::int64_t first = Calendar::DaysFromCivil(year, date.month, 1);
            // Days from the 1st to the first such weekday, plus whole weeks. For M3.5.0 with March
            // 1st on a Monday this is (0 - 1 + 7) % 7 + 28 = 34, past the month's 31 days, so a
            // week comes off and 27 gives March 28th. One step back is enough, as 34 is the
            // highest value.
            std::int64_t day =
                (date.weekday - Calendar::WeekdayFromDays(first) + 7) % 7 + (date.week - 1) * 7;
            if (day >= Calendar::DaysInMonth(year, date.month)) {
                day -= 7;
            }
            days = first + day;
            break;
        }
    }
    return days * SecondsPerDay + date.seconds - offsetBefore;
}

ZoneOffset PosixTimeZoneRule::OffsetAt(std::int64_t unixSeconds) const {
    if (!daylight_) {
        return standard_;
    }
    // The dates belong to local years, and near New Year the UTC year can differ: 23:30 UTC on
    // December 31st is already January at an offset of 3600.
    const std::int64_t localDays = Calendar::FloorDiv(unixSeconds + standard_.utcOffset, SecondsPerDay);
    const std::int64_t year = Calendar::CivilFromDays(localDays).year;
    // The start is written in standard time, the end in daylight time.
    const std::int64_t start = TransitionAt(year, start_, standard_.utcOffset);
    const std::int64_t end = TransitionAt(year, end_, daylight_->utcOffset);
    // Where the start falls later in the year than the end, as in the southern hemisphere,
    // daylight time is the two outer stretches of the year. The start instant itself counts as
    // daylight, the end instant as standard.
    const bool inDaylight = start < end ? (unixSeconds >= start && unixSeconds < end)
                                        : (unixSeconds < end || unixSeconds >= start);
    return inDaylight ? *daylight_ : standard_;
}

}  // namespace Tovak::Core
