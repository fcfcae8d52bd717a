#pragma once

#include <string>
#include <string_view>

namespace Tovak::Engine {
class AText;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// A player's name as markup for the text that shows it as typed on one line no wider than `width` (the
// text's local units): the whole name when it fits or the width is 0 or less, else its longest start that
// fits with "…" after it, cut between characters.
std::string FittedName(const Engine::AText& text, std::string_view name, float width);

}  // namespace Tovak::Framework
