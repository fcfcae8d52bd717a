#pragma once

#include <array>
#include <cstddef>

namespace Tovak::Backend {

// The names the back end's made-up players go by, wherever a player reads one: the leagues' boards, the
// partners' requests and suggestions. The last holds markup, for the views' escaping.
inline constexpr std::array<const char*, 20> PlayerNames = {
    "Rosie", "Big Al",  "Maggie", "Ted", "Luna",  "Queenie", "Dotty", "Archie", "Pearl",  "Frank",
    "Mabel", "Stanley", "Ivy",    "Reg", "Wanda", "Percy",   "Olive", "Cyril",  "Hattie", "<b>Gus</b>"};

// The made-up player's name at the index, round the list.
constexpr const char* PlayerName(std::size_t index) {
    return PlayerNames[index % PlayerNames.size()];
}

}  // namespace Tovak::Backend
