#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tovak::Core {

// One offset from UTC, in seconds, with its abbreviation ("CEST").
struct ZoneOffset {
    std::int64_t utcOffset = 0;
    bool isDaylight = false;
    std::string abbreviation;
};

// The rules of a time zone, on instants given as seconds since 1970-01-01T00:00:00Z.
class IZoneRules {
public:
    virtual ~IZoneRules() = default;
    virtual ZoneOffset OffsetAt(std::int64_t unixSeconds) const = 0;
    // The offsets of the rules in force now: the standard one and, when there is daylight time, that one.
    virtual ZoneOffset StandardOffset() const = 0;
    virtual std::optional<ZoneOffset> DaylightOffset() const = 0;
};

}  // namespace Tovak::Core
