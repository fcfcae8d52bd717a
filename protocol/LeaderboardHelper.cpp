/*
 * Looks the league up in protobuf's enum descriptor for its display name and builds the board path
 * from that name, so a renamed schema value changes both.
 */
#include "protocol/LeaderboardHelper.h"

#include <google/protobuf/descriptor.h>

#include <cctype>
#include <string_view>

#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

constexpr std::string_view NamePrefix = "league_";
constexpr std::string_view BoardPath = "/leaderboard";

}  // namespace

std::string LeaderboardHelper::ToLeagueName(LeaderboardLeagueType league) {
    const google::protobuf::EnumValueDescriptor* value =
        LeaderboardLeagueType_descriptor()->FindValueByNumber(league);
    // The lookup gives null for a number without a name, so this must come before value is read.
    if (value == nullptr) {
        return std::to_string(static_cast<int>(league));
    }
    std::string name = value->name();
    if (name.compare(0, NamePrefix.size(), NamePrefix) == 0) {
        name.erase(0, NamePrefix.size());
    }
    // A value named exactly "league_" is empty by now, and front() needs a character.
    if (!name.empty()) {
        name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    }
    return name;
}

std::string LeaderboardHelper::ToBoardPath(LeaderboardLeagueType league) {
    std::string path(BoardPath);
    if (league == league_none) {
        return path;
    }
    path += '/';
    // league_gold becomes "Gold" and then "/leaderboard/gold".
    for (char c : ToLeagueName(league)) {
        path += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return path;
}

}  // namespace Tovak::Api
