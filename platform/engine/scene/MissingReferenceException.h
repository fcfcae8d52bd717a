#pragma once

#include <stdexcept>

namespace Tovak::Engine {

// Use of a scene object or component through a reference whose target has been destroyed (or was never set).
class MissingReferenceException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Tovak::Engine
