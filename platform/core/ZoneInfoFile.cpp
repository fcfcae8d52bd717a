/*
 * Reads a TZif file into sorted transition times, a type index for each, a table of local time
 * types and an optional POSIX rule for the time after them. Parse moves through the bytes once
 * with a Reader, so the sections must be read in file order, including those it has no use for.
 * Malformed contents end in a std::runtime_error that names the source. OffsetAt then finds the
 * type in force by binary search, or hands the instant to the rule.
 */
#include "platform/core/ZoneInfoFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Tovak::Core {

// Big-endian fields of the file, each checked against its end.
class ZoneInfoFile::Reader {
public:
    // Only views are kept, so the bytes and the source name must outlive the reader.
    Reader(std::string_view bytes, std::string_view source) : bytes_(bytes), source_(source) {}

    std::size_t Position() const { return pos_; }

    std::string_view Take(std::size_t count) {
        // pos_ never exceeds the size, so this subtraction cannot wrap, whereas pos_ + count
        // could.
        if (bytes_.size() - pos_ < count) {
            Fail("it is cut short");
        }
        const std::string_view part = bytes_.substr(pos_, count);
        pos_ += count;
        return part;
    }

    std::int64_t Signed(std::size_t size) {
        const std::string_view part = Take(size);
        std::uint64_t value = 0;
        for (char c : part) {
            value = (value << 8) | static_cast<unsigned char>(c);
        }
        // The four bytes FF FF F1 F0 become -3600. Eight-byte values already fill the result, and
        // shifting by 64 bits would be undefined.
        if (size < 8 && (value & (std::uint64_t{1} << (size * 8 - 1))) != 0) {
            value |= ~std::uint64_t{0} << (size * 8);  // sign extension
        }
        return static_cast<std::int64_t>(value);
    }

    std::uint32_t Count() {
        const auto value = static_cast<std::uint32_t>(Signed(4));
        // Bounds each count by the file size before it is used to reserve memory. A count with the
        // top bit set becomes a huge unsigned number and normally fails here.
        if (value > bytes_.size()) {
            Fail("a count is larger than the file");
        }
        return value;
    }

    std::string_view Rest() const { return bytes_.substr(pos_); }

    [[noreturn]] void Fail(const std::string& why) const {
        throw std::runtime_error("Time zone file '" + std::string(source_) + "' is not valid: " + why);
    }

private:
    std::string_view bytes_;
    std::string_view source_;
    std::size_t pos_ = 0;
};

std::shared_ptr<const ZoneInfoFile> ZoneInfoFile::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Time zone file '" + path + "' cannot be read");
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // The temporary string lives until Parse returns, and the zone keeps copies rather than views
    // into it.
    return Parse(bytes.str(), path);
}

std::shared_ptr<const ZoneInfoFile> ZoneInfoFile::Parse(std::string_view bytes, std::string_view source) {
    Reader in(bytes, source);
    struct Header {
        char version = 0;
        std::uint32_t isUtCount = 0, isStdCount = 0, leapCount = 0, timeCount = 0, typeCount = 0,
                      charCount = 0;
    };
    const auto readHeader = [&in] {
        if (in.Take(4) != "TZif") {
            in.Fail("it does not start with TZif");
        }
        Header h;
        h.version = in.Take(1)[0];
        in.Take(15);
        h.isUtCount = in.Count();
        h.isStdCount = in.Count();
        h.leapCount = in.Count();
        h.timeCount = in.Count();
        h.typeCount = in.Count();
        h.charCount = in.Count();
        // OffsetAt and StandardOffset fall back on types_.front(), so at least one type must
        // exist.
        if (h.typeCount == 0) {
            in.Fail("it has no local time types");
        }
        return h;
    };

    Header header = readHeader();
    std::size_t timeSize = 4;
    // The first block is skipped by its own counts: 5 bytes for a transition (time 4, index 1), 6
    // for a type (offset 4, daylight flag 1, abbreviation index 1) and 8 for a leap second. The
    // second header then replaces the first, since its counts may differ.
    if (header.version != '\0') {
        // Version 2 and later repeat the data with 64-bit times after the version 1 block.
        in.Take(std::size_t{header.timeCount} * 5 + std::size_t{header.typeCount} * 6 + header.charCount +
                std::size_t{header.leapCount} * 8 + header.isStdCount + header.isUtCount);
        header = readHeader();
        timeSize = 8;
    }

    auto zone = std::make_shared<ZoneInfoFile>();
    zone->transitions_.reserve(header.timeCount);
    for (std::uint32_t i = 0; i < header.timeCount; ++i) {
        zone->transitions_.push_back(in.Signed(timeSize));
    }
    // The binary search in OffsetAt depends on this order.
    if (!std::is_sorted(zone->transitions_.begin(), zone->transitions_.end())) {
        in.Fail("its transitions are not in order");
    }
    for (std::uint32_t i = 0; i < header.timeCount; ++i) {
        // Signed turns a byte of 200 into -56; the cast brings back 200.
        const auto index = static_cast<std::uint8_t>(in.Signed(1));
        if (index >= header.typeCount) {
            in.Fail("a transition names a missing type");
        }
        zone->typeIndexes_.push_back(index);
    }
    std::vector<std::uint8_t> abbreviationIndexes;
    for (std::uint32_t i = 0; i < header.typeCount; ++i) {
        ZoneOffset type;
        type.utcOffset = in.Signed(4);
        type.isDaylight = in.Signed(1) != 0;
        abbreviationIndexes.push_back(static_cast<std::uint8_t>(in.Signed(1)));
        zone->types_.push_back(type);
    }
    // The abbreviations follow the types in the file, so the indexes are kept until the table can
    // be read.
    const std::string_view chars = in.Take(header.charCount);
    for (std::uint32_t i = 0; i < header.typeCount; ++i) {
        const std::size_t start = abbreviationIndexes[i];
        if (start >= chars.size()) {
            in.Fail("an abbreviation lies outside its table");
        }
        // An index may point into the middle of another name and share its ending. Without a
        // closing zero the name runs to the end of the table.
        const std::size_t end = chars.find('\0', start);
        zone->types_[i].abbreviation =
            std::string(chars.substr(start, end == std::string_view::npos ? end : end - start));
    }
    // These sections are not used, but must be passed to reach the footer.
    in.Take(std::size_t{header.leapCount} * (timeSize + 4) + header.isStdCount + header.isUtCount);

    if (timeSize == 8) {
        // The footer: a POSIX rule between two newlines, empty when none applies.
        const std::string_view rest = in.Rest();
        if (rest.size() < 2 || rest[0] != '\n') {
            in.Fail("its footer is missing");
        }
        const std::size_t close = rest.find('\n', 1);
        if (close == std::string_view::npos) {
            in.Fail("its footer is not closed");
        }
        const std::string_view rule = rest.substr(1, close - 1);
        if (!rule.empty()) {
            zone->tail_ = PosixTimeZoneRule::Parse(rule);
            if (!zone->tail_) {
                in.Fail("its footer rule '" + std::string(rule) + "' does not parse");
            }
        }
    }
    return zone;
}

ZoneOffset ZoneInfoFile::OffsetAt(std::int64_t unixSeconds) const {
    // Before the first transition the first type applies. With no transitions at all the rule, if
    // there is one, covers all time.
    if (transitions_.empty() || unixSeconds < transitions_.front()) {
        return transitions_.empty() && tail_ ? tail_->OffsetAt(unixSeconds) : types_.front();
    }
    // Finds the first transition later than the instant, so a change takes effect in its own
    // second. With transitions at 100 and 200, both 100 and 150 use the type of the first. The
    // check above rules out begin(), so stepping back by one is valid.
    const auto after = std::upper_bound(transitions_.begin(), transitions_.end(), unixSeconds);
    if (after == transitions_.end() && tail_) {
        return tail_->OffsetAt(unixSeconds);
    }
    return types_[typeIndexes_[static_cast<std::size_t>(after - transitions_.begin()) - 1]];
}

ZoneOffset ZoneInfoFile::StandardOffset() const {
    if (tail_) {
        return tail_->StandardOffset();
    }
    // Without a rule, the most recent standard type in the transitions is taken; if all are
    // daylight, the first type in the table.
    for (auto it = typeIndexes_.rbegin(); it != typeIndexes_.rend(); ++it) {
        if (!types_[*it].isDaylight) {
            return types_[*it];
        }
    }
    return types_.front();
}

std::optional<ZoneOffset> ZoneInfoFile::DaylightOffset() const {
    // Without a rule there is no daylight offset, even if past transitions had daylight time.
    return tail_ ? tail_->DaylightOffset() : std::nullopt;
}

}  // namespace Tovak::Core
