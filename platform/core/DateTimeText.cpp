// The ISO 8601 text forms of DateTime (see DateTime.h for the exact grammar of each).

#include <fmt/format.h>

#include "platform/core/Calendar.h"
#include "platform/core/DateTime.h"
#include "platform/core/FormatException.h"
#include "platform/core/TimeZone.h"

namespace Tovak::Core {

namespace {

constexpr std::int64_t UnixEpochDays = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
// 840 minutes, the largest offset ReadOffset accepts in either direction.
constexpr std::int64_t MaxOffsetMinutes = 14 * 60;

// Reads a text left to right; every step fails without moving on a mismatch.
class Cursor {
public:
    // Keeps a view only, so the text must outlive the cursor.
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    // Gives a null character past the end, so callers can look ahead without checking the length.
    char Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }

    bool Char(char c) {
        // The AtEnd test matters when a null character is asked for: Peek returns one at the end,
        // and a match would move the position past the text.
        if (Peek() != c || AtEnd()) {
            return false;
        }
        ++pos_;
        return true;
    }

    // Either case of an ASCII letter.
    bool Letter(char upper) { return Char(upper) || Char(static_cast<char>(upper - 'A' + 'a')); }

    // Takes exactly count digits, with no sign. The value and the position change only on success,
    // so a caller can try another form after a failure.
    bool Digits(int count, int& value) {
        if (text_.size() - pos_ < static_cast<std::size_t>(count)) {
            return false;
        }
        int result = 0;
        for (int i = 0; i < count; ++i) {
            const char c = text_[pos_ + i];
            if (c < '0' || c > '9') {
                return false;
            }
            result = result * 10 + (c - '0');
        }
        pos_ += count;
        value = result;
        return true;
    }

    // One to seven fractional digits as ticks within the second.
    bool Fraction(int& ticks) {
        int digits = 0;
        int result = 0;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
            // An eighth digit fails the read rather than being rounded away, which also keeps the
            // result at 9,999,999 or less.
            if (++digits > 7) {
                return false;
            }
            result = result * 10 + (text_[pos_++] - '0');
        }
        // Pads on the right to seven digits: ".25" reads as 25 and becomes 2,500,000 ticks, a
        // quarter of a second.
        for (int i = digits; i < 7; ++i) {
            result *= 10;
        }
        ticks = result;
        return digits > 0;
    }

    void SkipSpaces() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) {
            ++pos_;
        }
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Checks the shape only. "2024-13-01" passes here and is refused later by TicksOf.
bool ReadDate(Cursor& in, DateTimeParts& f) {
    return in.Digits(4, f.year) && in.Char('-') && in.Digits(2, f.month) && in.Char('-') &&
           in.Digits(2, f.day);
}

bool ReadTime(Cursor& in, DateTimeParts& f) {
    return in.Digits(2, f.hour) && in.Char(':') && in.Digits(2, f.minute) && in.Char(':') &&
           in.Digits(2, f.second);
}

// The ticks of the fields as written, or nothing when a field is out of its calendar range.
std::optional<std::int64_t> TicksOf(const DateTimeParts& f) {
    // Hours, minutes and seconds need no lower bound, and the year no upper one, because they come
    // from two and four unsigned digits. The month is tested before DaysInMonth uses it. Hour 24
    // and second 60 are refused.
    if (f.year < 1 || f.month < 1 || f.month > 12 || f.day < 1 ||
        f.day > Calendar::DaysInMonth(f.year, f.month) || f.hour > 23 || f.minute > 59 || f.second > 59) {
        return std::nullopt;
    }
    const std::int64_t days = Calendar::DaysFromCivil(f.year, f.month, f.day) + UnixEpochDays;
    return days * TimeSpan::TicksPerDay + f.hour * TimeSpan::TicksPerHour +
           f.minute * TimeSpan::TicksPerMinute + f.second * TimeSpan::TicksPerSecond + f.fractionTicks;
}

// "+hh:mm" or "-hh:mm" as signed minutes; with lenient set the colon and the minutes are optional.
bool ReadOffset(Cursor& in, bool lenient, std::int64_t& minutes) {
    int sign = 0;
    if (in.Char('+')) {
        sign = 1;
    } else if (in.Char('-')) {
        sign = -1;
    } else {
        return false;
    }
    int hours = 0;
    int mins = 0;
    if (!in.Digits(2, hours)) {
        return false;
    }
    if (lenient) {
        // Lenient text may be "+02", "+0200" or "+02:00", but a colon must be followed by minutes.
        // "+023" leaves its last digit unread, and the caller then fails because the text has not
        // ended.
        const bool colon = in.Char(':');
        if (!in.Digits(2, mins) && colon) {
            return false;
        }
    } else if (!in.Char(':') || !in.Digits(2, mins)) {
        return false;
    }
    // "+14:00" is 840 minutes and passes; "+14:01" and "+02:60" do not.
    if (mins > 59 || hours * 60 + mins > MaxOffsetMinutes) {
        return false;
    }
    // The sign covers the minutes as well: "-03:30" is -210, not -150.
    minutes = sign * (hours * 60 + mins);
    return true;
}

// The UTC ticks of a wall time read with an offset, or nothing outside the range.
std::optional<std::int64_t> ShiftToUtc(std::int64_t ticks, std::int64_t offsetMinutes) {
    // An offset is local time minus UTC, so it is subtracted: 12:00 at +02:00 is 10:00 UTC.
    const std::int64_t utc = ticks - offsetMinutes * TimeSpan::TicksPerMinute;
    // Midnight of 0001-01-01 at +01:00 would fall before the first tick, so it has no UTC value.
    if (utc < 0 || utc > DateTime::MaxTicks) {
        return std::nullopt;
    }
    return utc;
}

// The parsed date, or a FormatException that quotes (the start of) the text.
DateTime ValueOrThrow(const std::optional<DateTime>& result, std::string_view text, std::string_view form) {
    if (result) {
        return *result;
    }
    // Caps the quoted input so that a very long text does not fill the message; the dots show that
    // it was cut.
    constexpr std::size_t shown = 64;
    const std::string quoted(text.substr(0, shown));
    throw FormatException(fmt::format("'{}{}' is not a date and time in the form {}", quoted,
                                      text.size() > shown ? "..." : "", form));
}

std::string OffsetText(TimeSpan offset) {
    const std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    // The sign is written apart from the digits, as both the quotient and the remainder of a
    // negative number would carry one. -210 is written as "-03:30".
    const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

}  // namespace

std::string DateTime::ToIsoString() const {
    const DateTimeParts p = Parts();
    // Ticks below the millisecond are cut, not rounded, so a date read back from this text can be
    // up to 9,999 ticks earlier.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", p.year, p.month, p.day, p.hour, p.minute,
                       p.second, p.millisecond);
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
    Cursor in(text);
    DateTimeParts f;
    int millisecond = 0;
    if (!ReadDate(in, f) || !in.Char('T') || !ReadTime(in, f) || !in.Char('.') ||
        !in.Digits(3, millisecond) || !in.Char('Z') || !in.AtEnd()) {
        return std::nullopt;
    }
    // TicksOf reads fractionTicks and ignores the millisecond field, so the three digits are
    // turned into ticks: 123 becomes 1,230,000.
    f.fractionTicks = millisecond * static_cast<int>(TimeSpan::TicksPerMillisecond);
    const auto ticks = TicksOf(f);
    if (!ticks) {
        return std::nullopt;
    }
    return DateTime(*ticks, DateTimeKind::Utc);
}

DateTime DateTime::ParseIso(std::string_view text) {
    return ValueOrThrow(TryParseIso(text), text, "yyyy-MM-ddTHH:mm:ss.fffZ");
}

std::string DateTime::ToRoundTripString() const {
    const DateTimeParts p = Parts();
    std::string suffix;
    if (kind_ == DateTimeKind::Utc) {
        suffix = "Z";
    } else if (kind_ == DateTimeKind::Local) {
        // Asks for the offset at this very date, since a zone's offset can change over the year.
        suffix = OffsetText(TimeZone::Local().GetUtcOffset(*this));
    }
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", p.year, p.month, p.day, p.hour,
                       p.minute, p.second, p.fractionTicks, suffix);
}

std::optional<DateTime> DateTime::TryParseRoundTrip(std::string_view text) {
    Cursor in(text);
    DateTimeParts f;
    if (!ReadDate(in, f) || !in.Char('T') || !ReadTime(in, f) || !in.Char('.') ||
        !in.Digits(7, f.fractionTicks)) {
        return std::nullopt;
    }
    const auto ticks = TicksOf(f);
    if (!ticks) {
        return std::nullopt;
    }
    // The suffix decides the kind, and the fields have already been checked at this point, so bad
    // fields fail whatever follows them.
    if (in.AtEnd()) {
        return DateTime(*ticks, DateTimeKind::Unspecified);
    }
    if (in.Char('Z')) {
        return in.AtEnd() ? std::optional(DateTime(*ticks, DateTimeKind::Utc)) : std::nullopt;
    }
    std::int64_t offsetMinutes = 0;
    if (!ReadOffset(in, false, offsetMinutes) || !in.AtEnd()) {
        return std::nullopt;
    }
    const auto utc = ShiftToUtc(*ticks, offsetMinutes);
    if (!utc) {
        return std::nullopt;
    }
    // The offset serves only to find the instant. A text with "+02:00" read where the local zone
    // is at UTC gives a local date two hours earlier on the clock.
    return TimeZone::Local().ConvertFromUtc(DateTime(*utc, DateTimeKind::Utc));
}

DateTime DateTime::ParseRoundTrip(std::string_view text) {
    return ValueOrThrow(TryParseRoundTrip(text), text, "yyyy-MM-ddTHH:mm:ss.fffffffK");
}

std::optional<DateTime> DateTime::TryParseLenient(std::string_view text) {
    Cursor in(text);
    in.SkipSpaces();
    DateTimeParts f;
    if (!ReadDate(in, f)) {
        return std::nullopt;
    }
    // Empty means that no zone was written, which differs from 0 for "Z": the first gives a local
    // date, the second a UTC one.
    std::optional<std::int64_t> offsetMinutes;
    // A space separates the time only when digits follow; otherwise it is trailing white space.
    const bool spaceThenTime = in.Peek() == ' ' && in.Peek(1) >= '0' && in.Peek(1) <= '9';
    // Without a time the zone is never looked at, so "2024-05-01Z" fails at the end check below.
    if (in.Letter('T') || (spaceThenTime && in.Char(' '))) {
        if (!in.Digits(2, f.hour) || !in.Char(':') || !in.Digits(2, f.minute)) {
            return std::nullopt;
        }
        if (in.Char(':')) {
            if (!in.Digits(2, f.second)) {
                return std::nullopt;
            }
            // Once a point or comma is taken, at least one digit must follow.
            if ((in.Char('.') || in.Char(',')) && !in.Fraction(f.fractionTicks)) {
                return std::nullopt;
            }
        }
        std::int64_t minutes = 0;
        if (in.Letter('Z')) {
            offsetMinutes = 0;
        } else if (in.Peek() == '+' || in.Peek() == '-') {
            if (!ReadOffset(in, true, minutes)) {
                return std::nullopt;
            }
            offsetMinutes = minutes;
        }
    }
    in.SkipSpaces();
    if (!in.AtEnd()) {
        return std::nullopt;
    }
    const auto ticks = TicksOf(f);
    if (!ticks) {
        return std::nullopt;
    }
    if (!offsetMinutes) {
        // The ticks stay as written; only the kind says that they are local time.
        return DateTime(*ticks, DateTimeKind::Local);
    }
    // "2024-05-01 12:30+0200" has 120 offset minutes and becomes 10:30 UTC on the same day.
    const auto utc = ShiftToUtc(*ticks, *offsetMinutes);
    if (!utc) {
        return std::nullopt;
    }
    return DateTime(*utc, DateTimeKind::Utc);
}

DateTime DateTime::ParseLenient(std::string_view text) {
    return ValueOrThrow(TryParseLenient(text), text, "yyyy-MM-dd[THH:mm[:ss[.fffffff]][Z|+hh:mm]]");
}

}  // namespace Tovak::Core
