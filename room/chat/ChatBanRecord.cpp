/*
 * Turns the end of a chat ban into stored text and back, and formats the time that is left. Write
 * and Read share one fixed layout of 19 characters, so a change to one needs the same change in
 * the other. Read answers none instead of throwing.
 */
#include "room/chat/ChatBanRecord.h"

#include <cstdio>
#include <stdexcept>

namespace Tovak::Application {
namespace {

// The number in text[at, at + digits), or -1 when any of them is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t digits) {
    // The range must lie inside the text, as nothing here checks it; Read makes sure of that
    // through its length test. A valid number is never negative, so -1 cannot be mistaken for one.
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::string TwoDigits(long long value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02lld", value % 100);
    return text;
}

}  // namespace

std::string ChatBanRecord::Write(Core::DateTime localTime) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", localTime.Month(), localTime.Day(),
                  localTime.Year(), localTime.Hour(), localTime.Minute(), localTime.Second());
    return text;
}

std::optional<Core::DateTime> ChatBanRecord::Read(std::string_view text) {
    // "MM/dd/yyyy HH:mm:ss"
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const int month = Digits(text, 0, 2);
    const int day = Digits(text, 3, 2);
    const int year = Digits(text, 6, 4);
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    const int second = Digits(text, 17, 2);
    if (month < 0 || day < 0 || year < 0 || hour < 0 || minute < 0 || second < 0) {
        return std::nullopt;
    }
    // Digits alone do not make a date: 02/30/2026 passes the checks above, and the constructor's
    // exception for it becomes none.
    try {
        return Core::DateTime(year, month, day, hour, minute, second, Core::DateTimeKind::Local);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// Parts of a second are dropped. 5 minutes 7 seconds gives "05:07"; 26 hours 5 minutes is 93900
// seconds, where 26 % 24 = 2 and 1565 % 60 = 5 give "02:05". Exactly one hour already takes the
// second form, "01:00".
std::string ChatBanRecord::TimeLeftText(Core::TimeSpan left) {
    const long long seconds = left.Ticks() / Core::TimeSpan::TicksPerSecond;
    if (left < Core::TimeSpan::FromHours(1)) {
        return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
    }
    return TwoDigits((seconds / 3600) % 24) + ":" + TwoDigits((seconds / 60) % 60);
}

}  // namespace Tovak::Application
