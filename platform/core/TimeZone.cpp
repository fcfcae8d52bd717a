/*
 * Answers what the offset from UTC is at an instant or at a wall time, and converts dates with it.
 * A TimeZone is a handle to shared constant data whose IZoneRules map UTC seconds to offsets;
 * fixed offsets, POSIX rules and zone files differ only in the rules object. Conversion from UTC
 * asks the rules directly, while conversion to UTC has to search for a matching offset in
 * OffsetForLocal. The process-wide local zone is an optional override behind a mutex, with the
 * system zone as the fallback.
 */
#include "platform/core/TimeZone.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/Calendar.h"
#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/core/IZoneRules.h"
#include "platform/core/PosixTimeZoneRule.h"
#include "platform/core/ZoneInfoFile.h"

namespace Tovak::Core {

// Built once by a factory and then held through a pointer to const, so copies of a zone share it
// without copying names or rules.
struct TimeZone::Data {
    std::string id;
    std::string displayName;
    std::string standardName;
    std::string daylightName;
    std::shared_ptr<const IZoneRules> rules;
};

namespace {

constexpr std::int64_t SecondsPerDay = 86'400;
constexpr std::int64_t MaxOffsetSeconds = 14 * 3600;

class FixedZoneRules final : public IZoneRules {
public:
    explicit FixedZoneRules(ZoneOffset offset) : offset_(std::move(offset)) {}
    ZoneOffset OffsetAt(std::int64_t) const override { return offset_; }
    ZoneOffset StandardOffset() const override { return offset_; }
    std::optional<ZoneOffset> DaylightOffset() const override { return std::nullopt; }

private:
    ZoneOffset offset_;
};

// Floor division keeps times before 1970 in the right second: half a second before the epoch gives
// -1, where plain division would give 0. The kind is ignored, so a local date yields wall-clock
// seconds, as OffsetForLocal expects.
std::int64_t UnixSecondsOf(DateTime time) {
    return Calendar::FloorDiv(time.Ticks() - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
}

TimeSpan SecondsSpan(std::int64_t seconds) {
    return TimeSpan(seconds * TimeSpan::TicksPerSecond);
}

// "+01:00", "-03:30", "+05:45:30" for the rare offsets with seconds.
std::string OffsetText(std::int64_t seconds) {
    // The sign is split off first so that division and remainder work on a positive number:
    // -12,600 gives 3 hours and 210 % 60 = 30 minutes, hence "-03:30".
    const std::int64_t magnitude = seconds < 0 ? -seconds : seconds;
    std::string text =
        fmt::format("{}{:02}:{:02}", seconds < 0 ? '-' : '+', magnitude / 3600, magnitude / 60 % 60);
    if (magnitude % 60 != 0) {
        text += fmt::format(":{:02}", magnitude % 60);
    }
    return text;
}

std::string ZoneDirectory() {
    const char* dir = std::getenv("TZDIR");
    // An empty TZDIR counts as unset.
    return dir != nullptr && *dir != '\0' ? std::string(dir) : std::string("/usr/share/zoneinfo");
}

// A zone id names a file below the zone directory and nothing else: relative, no "." or ".." parts.
bool IsPlainZoneId(std::string_view id) {
    if (id.empty() || id.front() == '/' || id.back() == '/') {
        return false;
    }
    std::size_t partStart = 0;
    // Runs one past the end so that the last part is checked like those followed by a slash. An
    // empty part, as in "a//b", is refused too.
    for (std::size_t i = 0; i <= id.size(); ++i) {
        if (i == id.size() || id[i] == '/') {
            const std::string_view part = id.substr(partStart, i - partStart);
            if (part.empty() || part == "." || part == "..") {
                return false;
            }
            partStart = i + 1;
            continue;
        }
        const char c = id[i];
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-' || c == '+' || c == '.';
        // A comma is not allowed, so a rule such as "CET-1CEST,M3.5.0,M10.5.0/3" is no id and
        // FromTzVariable goes on to parse it as a rule.
        if (!allowed) {
            return false;
        }
    }
    return true;
}

// The id of the zone a file of the zone directory holds, from its path ("Europe/Berlin").
std::string IdFromPath(const std::string& path) {
    const std::string marker = "zoneinfo/";
    // A link target "../usr/share/zoneinfo/Europe/Berlin" gives "Europe/Berlin"; a path without
    // the marker is kept whole as the id.
    const std::size_t at = path.rfind(marker);
    return at == std::string::npos ? path : path.substr(at + marker.size());
}

std::string IdOfEtcLocaltime() {
    std::error_code error;
    // When /etc/localtime is a plain file rather than a link, this sets the error code instead of
    // throwing, and the name is looked for in /etc/timezone. The result only names the zone; its
    // rules are loaded separately.
    const auto target = std::filesystem::read_symlink("/etc/localtime", error);
    if (!error) {
        return IdFromPath(target.string());
    }
    std::ifstream file("/etc/timezone");
    std::string id;
    if (file && std::getline(file, id) && !id.empty()) {
        return id;
    }
    return "Local";
}

// The mutex and the override are function statics, so they are built on first use and also work
// when called while other static objects are being initialized.
std::mutex& LocalMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<TimeZone>& LocalOverride() {
    static std::optional<TimeZone> zone;
    return zone;
}

}  // namespace

TimeZone::TimeZone() : TimeZone(Utc()) {}

TimeZone::TimeZone(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

TimeZone TimeZone::Utc() {
    static const TimeZone utc(std::make_shared<const Data>(
        Data{"UTC", "(UTC) Coordinated Universal Time", "Coordinated Universal Time",
             "Coordinated Universal Time", std::make_shared<FixedZoneRules>(ZoneOffset{0, false, "UTC"})}));
    return utc;
}

TimeZone TimeZone::FixedOffset(TimeSpan offset) {
    // A fraction of a second is dropped from the name here, but CreateCustom then refuses such an
    // offset.
    const std::string name = "UTC" + OffsetText(offset.Ticks() / TimeSpan::TicksPerSecond);
    return CreateCustom(name, offset, "(" + name + ")", name);
}

TimeZone TimeZone::CreateCustom(std::string id, TimeSpan offset, std::string displayName,
                                std::string standardName) {
    // Exactly 14 hours either way is accepted.
    if (offset.Ticks() % TimeSpan::TicksPerSecond != 0 || offset > SecondsSpan(MaxOffsetSeconds) ||
        offset < SecondsSpan(-MaxOffsetSeconds)) {
        throw std::invalid_argument("A time zone offset must be whole seconds within 14 hours of UTC");
    }
    auto rules = std::make_shared<FixedZoneRules>(
        ZoneOffset{offset.Ticks() / TimeSpan::TicksPerSecond, false, standardName});
    return TimeZone(std::make_shared<const Data>(
        Data{std::move(id), std::move(displayName), standardName, standardName, std::move(rules)}));
}

TimeZone TimeZone::FromRules(std::string id, std::shared_ptr<const IZoneRules> rules) {
    const ZoneOffset standard = rules->StandardOffset();
    const std::optional<ZoneOffset> daylight = rules->DaylightOffset();
    auto data = std::make_shared<Data>();
    // Must come before the id is moved from. The rules must not be null, as they are used on
    // entry.
    data->displayName = "(UTC" + OffsetText(standard.utcOffset) + ") " + id;
    data->id = std::move(id);
    data->standardName = standard.abbreviation;
    data->daylightName = daylight ? daylight->abbreviation : standard.abbreviation;
    data->rules = std::move(rules);
    return TimeZone(std::move(data));
}

TimeZone TimeZone::FromPosixRule(std::string_view rule) {
    auto parsed = PosixTimeZoneRule::Parse(rule);
    if (!parsed) {
        throw std::invalid_argument("'" + std::string(rule) + "' is not a POSIX time zone rule");
    }
    return FromRules(std::string(rule), std::make_shared<PosixTimeZoneRule>(std::move(*parsed)));
}

TimeZone TimeZone::FindSystemTimeZoneById(std::string_view id) {
    // Checked before the id is joined to a path, so that a name such as "../x" cannot lead out of
    // the zone directory.
    if (!IsPlainZoneId(id)) {
        throw std::invalid_argument("'" + std::string(id) + "' is not a time zone id");
    }
    const std::string path = ZoneDirectory() + "/" + std::string(id);
    if (!std::filesystem::is_regular_file(path)) {
        throw std::runtime_error("The time zone '" + std::string(id) + "' is not in " + ZoneDirectory());
    }
    return FromRules(std::string(id), ZoneInfoFile::Load(path));
}

TimeZone TimeZone::System() {
    // Initialized once, even with several threads calling; later changes to TZ have no effect on
    // it.
    static const TimeZone system = FromTzVariable(std::getenv("TZ"));
    return system;
}

// Tries the readings of the value from the most specific to the least. Each exception derived from
// std::exception, whether from a missing file, bad contents or a bad rule, ends in the warning and
// UTC, so callers need no handling for a bad setting.
TimeZone TimeZone::FromTzVariable(const char* tz) {
    try {
        if (tz == nullptr) {
            return FromRules(IdOfEtcLocaltime(), ZoneInfoFile::Load("/etc/localtime"));
        }
        std::string_view value = tz;
        if (!value.empty() && value.front() == ':') {
            value.remove_prefix(1);
        }
        if (value.empty()) {
            return Utc();
        }
        if (value.front() == '/') {
            return FromRules(IdFromPath(std::string(value)), ZoneInfoFile::Load(std::string(value)));
        }
        // The file is looked for before the value is parsed as a rule, because a text such as
        // "EST5EDT" can be both; the zone file then wins.
        if (IsPlainZoneId(value) &&
            std::filesystem::is_regular_file(ZoneDirectory() + "/" + std::string(value))) {
            return FindSystemTimeZoneById(value);
        }
        return FromPosixRule(value);
    } catch (const std::exception& error) {
        Console::Warning(std::string("The time zone setting cannot be read, using UTC: ") + error.what());
        return Utc();
    }
}

TimeZone TimeZone::Local() {
    {
        std::lock_guard lock(LocalMutex());
        // The zone is copied while the lock is held, so a concurrent SetLocal cannot change it
        // midway. The lock is released before System, whose first call may read files.
        if (LocalOverride()) {
            return *LocalOverride();
        }
    }
    return System();
}

void TimeZone::SetLocal(TimeZone zone) {
    ExchangeLocalOverride(std::move(zone));
}

void TimeZone::ResetLocal() {
    ExchangeLocalOverride(std::nullopt);
}

std::optional<TimeZone> TimeZone::ExchangeLocalOverride(std::optional<TimeZone> zone) {
    std::lock_guard lock(LocalMutex());
    // After the swap the parameter holds the previous override. Setting and fetching under one
    // lock means no other change can slip in between.
    std::swap(LocalOverride(), zone);
    return zone;
}

const std::string& TimeZone::Id() const {
    return data_->id;
}
const std::string& TimeZone::DisplayName() const {
    return data_->displayName;
}
const std::string& TimeZone::StandardName() const {
    return data_->standardName;
}
const std::string& TimeZone::DaylightName() const {
    return data_->daylightName;
}

TimeSpan TimeZone::BaseUtcOffset() const {
    return SecondsSpan(data_->rules->StandardOffset().utcOffset);
}

bool TimeZone::SupportsDaylightSavingTime() const {
    return data_->rules->DaylightOffset().has_value();
}

// A wall time can match two instants or none, so candidate offsets are tried and checked. Take +1
// h standard and +2 h daylight, changing at 01:00 UTC. In autumn 02:30 fits both 00:30 UTC and
// 01:30 UTC, and standard time wins. In spring 02:30 fits neither, so the earlier +1 h gives 01:30
// UTC, which reads 03:30 on the new offset.
std::int64_t TimeZone::OffsetForLocal(std::int64_t localSeconds, bool* isDaylight) const {
    const IZoneRules& rules = *data_->rules;
    // Offsets stay within a day of UTC, so the offsets a day before and after, and those at the
    // instants they point to, cover both sides of the changes near this wall time, even when two
    // changes lie less than a day apart.
    const ZoneOffset before = rules.OffsetAt(localSeconds - SecondsPerDay);
    const ZoneOffset after = rules.OffsetAt(localSeconds + SecondsPerDay);
    const ZoneOffset nearBefore = rules.OffsetAt(localSeconds - before.utcOffset);
    const ZoneOffset nearAfter = rules.OffsetAt(localSeconds - after.utcOffset);
    std::optional<ZoneOffset> chosen;
    for (const ZoneOffset* candidate : {&before, &after, &nearBefore, &nearAfter}) {
        ZoneOffset actual = rules.OffsetAt(localSeconds - candidate->utcOffset);
        // A candidate counts only if the rules give the same offset at the instant it leads to.
        if (actual.utcOffset != candidate->utcOffset) {
            continue;
        }
        // Twice-occurring wall times read as standard time, else as the later instant.
        const bool better = !chosen || (chosen->isDaylight && !actual.isDaylight) ||
                            (chosen->isDaylight == actual.isDaylight && actual.utcOffset < chosen->utcOffset);
        // UTC is the wall time minus the offset, so among equals the smaller offset is the later
        // instant.
        if (better) {
            chosen = std::move(actual);
        }
    }
    // A skipped wall time keeps the offset from before the change.
    const ZoneOffset& result = chosen ? *chosen : before;
    if (isDaylight != nullptr) {
        *isDaylight = result.isDaylight;
    }
    return result.utcOffset;
}

TimeSpan TimeZone::GetUtcOffset(DateTime time) const {
    if (time.Kind() == DateTimeKind::Utc) {
        return SecondsSpan(data_->rules->OffsetAt(UnixSecondsOf(time)).utcOffset);
    }
    // Local and unspecified dates alike are read as wall time of this zone, whatever the local
    // zone is.
    return SecondsSpan(OffsetForLocal(UnixSecondsOf(time), nullptr));
}

bool TimeZone::IsDaylightSavingTime(DateTime time) const {
    if (time.Kind() == DateTimeKind::Utc) {
        return data_->rules->OffsetAt(UnixSecondsOf(time)).isDaylight;
    }
    bool isDaylight = false;
    OffsetForLocal(UnixSecondsOf(time), &isDaylight);
    return isDaylight;
}

DateTime TimeZone::ConvertFromUtc(DateTime utc) const {
    const std::int64_t offset = data_->rules->OffsetAt(UnixSecondsOf(utc)).utcOffset;
    // Every instant has exactly one offset, so no search is needed in this direction.
    return utc.WithKind(DateTimeKind::Local) + SecondsSpan(offset);
}

DateTime TimeZone::ConvertToUtc(DateTime local) const {
    const std::int64_t offset = OffsetForLocal(UnixSecondsOf(local), nullptr);
    return local.WithKind(DateTimeKind::Utc) - SecondsSpan(offset);
}

// An empty previous_ means that no override was set, and the destructor restores that state too.
// Nested scopes must end in reverse order, or an inner zone is left in place.
ScopedLocalTimeZone::ScopedLocalTimeZone(TimeZone zone)
    : previous_(TimeZone::ExchangeLocalOverride(std::move(zone))) {}

ScopedLocalTimeZone::~ScopedLocalTimeZone() {
    TimeZone::ExchangeLocalOverride(std::move(previous_));
}

DateTime LocalNow(const IClock& clock) {
    return LocalNow(clock, TimeZone::Local());
}

DateTime LocalNow(const IClock& clock, const TimeZone& zone) {
    return zone.ConvertFromUtc(clock.UtcNow());
}

DateTime DateTime::ToLocalTime() const {
    // An unspecified date is taken as UTC here, yet as local time in ToUniversalTime, so it shifts
    // in both methods. Both use the local zone at the moment of the call.
    return kind_ == DateTimeKind::Local ? *this : TimeZone::Local().ConvertFromUtc(*this);
}

DateTime DateTime::ToUniversalTime() const {
    return kind_ == DateTimeKind::Utc ? *this : TimeZone::Local().ConvertToUtc(*this);
}

}  // namespace Tovak::Core
