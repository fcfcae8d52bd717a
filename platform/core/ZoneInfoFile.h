#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/IZoneRules.h"
#include "platform/core/PosixTimeZoneRule.h"

namespace Tovak::Core {

// The rules of one zone of the tz database, read from its compiled file (TZif, versions 1 to 4):
// the table of past transitions, then the POSIX rule that its footer gives for later times.
// Leap-second records are skipped: the zones in use count UTC without them.
class ZoneInfoFile final : public IZoneRules {
public:
    // Throw std::runtime_error naming the source when the file cannot be read, is not TZif or is cut short.
    static std::shared_ptr<const ZoneInfoFile> Load(const std::string& path);
    static std::shared_ptr<const ZoneInfoFile> Parse(std::string_view bytes, std::string_view source);

    ZoneOffset OffsetAt(std::int64_t unixSeconds) const override;
    ZoneOffset StandardOffset() const override;
    std::optional<ZoneOffset> DaylightOffset() const override;

private:
    class Reader;

    std::vector<std::int64_t> transitions_;
    std::vector<std::uint8_t> typeIndexes_;
    std::vector<ZoneOffset> types_;
    std::optional<PosixTimeZoneRule> tail_;
};

}  // namespace Tovak::Core
