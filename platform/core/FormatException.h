#pragma once

#include <stdexcept>

namespace Tovak::Core {

// A text that does not have the form its reader expects: a date that does not parse, a composite
// format with a bad item or an argument index beyond the list.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Tovak::Core
