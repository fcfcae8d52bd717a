#pragma once

#include <optional>
#include <string>

namespace Tovak::Backend::EventArt {

// The canned events' pictures, drawn: "bingo", "cards", "items", "animals", "quest" and "gift", each its
// own colours with a ball in the middle, as PNG bytes; none for another name. `wide` gives the pop-up's
// picture (3:1), else the square icon.
std::optional<std::string> Picture(const std::string& name, bool wide);

}  // namespace Tovak::Backend::EventArt
