#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovak::Logging {

// A severity: a name and a value. Levels compare by value; a logger or appender lets an event through
// when the event's level is at or above its threshold.
struct Level {
    std::string name;
    std::int32_t value = 0;

    static const Level& All();
    static const Level& Trace();
    static const Level& Debug();
    static const Level& Info();
    static const Level& Warn();
    static const Level& Error();
    static const Level& Fatal();
    static const Level& Off();

    friend bool operator==(const Level& a, const Level& b) { return a.value == b.value && a.name == b.name; }
    friend std::strong_ordering operator<=>(const Level& a, const Level& b) { return a.value <=> b.value; }
};

// The levels a repository knows by name (case-insensitive, stored upper-case): the standard ones from the
// start, more added by code or by the configuration.
class LevelMap {
public:
    LevelMap();

    // Adds a level or replaces the value of one of the same name.
    void Add(Level level);
    std::optional<Level> Find(std::string_view name) const;
    // Every level, lowest value first.
    std::vector<Level> All() const;

private:
    std::map<std::string, Level, std::less<>> levels_;
};

}  // namespace Tovak::Logging
