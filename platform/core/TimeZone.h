#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Core {

class IClock;
class IZoneRules;

// A time zone: the offset from UTC at every instant, with its names. Copies are cheap and share the
// rules. Zones come from a fixed offset (tests), a POSIX TZ rule, the tz database under
// /usr/share/zoneinfo (or $TZDIR), or the system's own setting.
//
// Reading a local time back to UTC: a time that a clock change skips (spring forward) is read with
// the offset from before the change, so it lands after the gap; a time that occurs twice (fall back)
// is read as standard time, the later of the two instants.
class TimeZone {
public:
    // UTC.
    TimeZone();

    static TimeZone Utc();
    // A zone that is always the given offset from UTC (at most 14 hours either way, in whole seconds;
    // throws std::invalid_argument otherwise). Named after the offset, as "UTC+02:00".
    static TimeZone FixedOffset(TimeSpan offset);
    static TimeZone CreateCustom(std::string id, TimeSpan offset, std::string displayName,
                                 std::string standardName);
    // A POSIX TZ rule such as "CET-1CEST,M3.5.0,M10.5.0/3"; throws std::invalid_argument.
    static TimeZone FromPosixRule(std::string_view rule);
    // A zone of the tz database by its id ("Europe/Berlin"); throws std::invalid_argument for an id that
    // is not a plain relative name and std::runtime_error when the zone is missing or its file is bad.
    static TimeZone FindSystemTimeZoneById(std::string_view id);
    // The system's zone: FromTzVariable of $TZ, read once and kept.
    static TimeZone System();
    // The zone a value of $TZ names: null means /etc/localtime; empty means UTC; otherwise, after an
    // optional ':', an absolute path to a zone file, a zone id, or a POSIX rule. A value that names
    // nothing readable gives UTC and a console warning.
    static TimeZone FromTzVariable(const char* value);

    // The zone that local times are in: the system's zone unless another was set. Safe from any thread.
    static TimeZone Local();
    static void SetLocal(TimeZone zone);
    // Back to the system's zone.
    static void ResetLocal();

    const std::string& Id() const;
    // "(UTC+01:00) Europe/Berlin", "(UTC) Coordinated Universal Time".
    const std::string& DisplayName() const;
    // The abbreviations in standard and in daylight time ("CET", "CEST"); the same when there is no
    // daylight time.
    const std::string& StandardName() const;
    const std::string& DaylightName() const;
    // The standard offset of the rules in force now, and whether those rules have daylight time.
    TimeSpan BaseUtcOffset() const;
    bool SupportsDaylightSavingTime() const;

    // The offset at a time: a UTC date is an instant; a local or unspecified one is read as local time
    // of this zone.
    TimeSpan GetUtcOffset(DateTime time) const;
    bool IsDaylightSavingTime(DateTime time) const;

    // The kind of the argument is not looked at. Results clamp at the ends of the DateTime range.
    DateTime ConvertFromUtc(DateTime utc) const;  // a local date
    DateTime ConvertToUtc(DateTime local) const;  // a UTC date

private:
    friend class ScopedLocalTimeZone;
    struct Data;
    explicit TimeZone(std::shared_ptr<const Data> data);
    // Replaces the local-zone override (none means the system's zone) and returns the previous one.
    static std::optional<TimeZone> ExchangeLocalOverride(std::optional<TimeZone> zone);
    static TimeZone FromRules(std::string id, std::shared_ptr<const IZoneRules> rules);
    // The UTC offset, in seconds, for a wall time in this zone given as seconds since 1970-01-01.
    std::int64_t OffsetForLocal(std::int64_t localSeconds, bool* isDaylight) const;

    std::shared_ptr<const Data> data_;
};

// Sets the local zone for its lifetime and puts the previous one back, for tests.
class ScopedLocalTimeZone {
public:
    explicit ScopedLocalTimeZone(TimeZone zone);
    ~ScopedLocalTimeZone();
    ScopedLocalTimeZone(const ScopedLocalTimeZone&) = delete;
    ScopedLocalTimeZone& operator=(const ScopedLocalTimeZone&) = delete;

private:
    std::optional<TimeZone> previous_;
};

// The current local time from a clock: its UTC time in the given zone, or in the current local zone.
DateTime LocalNow(const IClock& clock);
DateTime LocalNow(const IClock& clock, const TimeZone& zone);

}  // namespace Tovak::Core
