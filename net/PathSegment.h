#pragma once

#include <string>
#include <string_view>

namespace Tovak::Net {

// One segment of an API path made from outside text (a code the player typed, an id from the server):
// percent-encoded so that "/", "?", "#", "." and ".." stay inside the segment. Throws std::invalid_argument
// for an empty text, which would change the path's shape.
std::string PathSegment(std::string_view text);

}  // namespace Tovak::Net
