/*
 * Defines the standard severities and a map that finds levels by name regardless of case. LevelMap
 * starts with the standard levels; Add and Find both upper-case the name, so they must keep using
 * the same conversion to meet at the same key.
 */
#include "platform/logging/Level.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace Tovak::Logging {

namespace {

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

}  // namespace

const Level& Level::All() {
    // The lowest possible value, so as a threshold it lets every level through.
    static const Level level{"ALL", std::numeric_limits<std::int32_t>::min()};
    return level;
}
const Level& Level::Trace() {
    static const Level level{"TRACE", 20000};
    return level;
}
const Level& Level::Debug() {
    static const Level level{"DEBUG", 30000};
    return level;
}
const Level& Level::Info() {
    static const Level level{"INFO", 40000};
    return level;
}
const Level& Level::Warn() {
    static const Level level{"WARN", 60000};
    return level;
}
const Level& Level::Error() {
    static const Level level{"ERROR", 70000};
    return level;
}
const Level& Level::Fatal() {
    static const Level level{"FATAL", 110000};
    return level;
}
const Level& Level::Off() {
    // The highest possible value, so as a threshold it stops every level whose value is below the
    // 32-bit maximum.
    static const Level level{"OFF", std::numeric_limits<std::int32_t>::max()};
    return level;
}

LevelMap::LevelMap() {
    for (const Level* level : {&Level::All(), &Level::Trace(), &Level::Debug(), &Level::Info(),
                               &Level::Warn(), &Level::Error(), &Level::Fatal(), &Level::Off()}) {
        Add(*level);
    }
}

void LevelMap::Add(Level level) {
    level.name = Upper(level.name);
    // The key is a separate copy because the level, with its name, is moved into the map next.
    // Adding "info" with a new value replaces the entry stored under "INFO".
    std::string key = level.name;
    levels_[key] = std::move(level);
}

std::optional<Level> LevelMap::Find(std::string_view name) const {
    auto found = levels_.find(Upper(name));
    if (found == levels_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<Level> LevelMap::All() const {
    std::vector<Level> all;
    for (const auto& [name, level] : levels_) {
        all.push_back(level);
    }
    // The map yields levels in name order, and the stable sort keeps that order among levels of
    // equal value.
    std::stable_sort(all.begin(), all.end(),
                     [](const Level& a, const Level& b) { return a.value < b.value; });
    return all;
}

}  // namespace Tovak::Logging
