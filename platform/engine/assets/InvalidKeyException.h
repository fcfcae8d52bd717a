#pragma once

#include <stdexcept>
#include <string>

namespace Tovak::Engine {

// No catalogue can give an asset of the asked type at the address: the failure of an already-failed handle.
class InvalidKeyException : public std::runtime_error {
public:
    explicit InvalidKeyException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Tovak::Engine
