#pragma once

#include <stdexcept>
#include <string>

namespace Tovak::Framework {

// A client configuration that cannot be applied whole; Config is left as it was. The message starts
// "Client configuration rejected: " and names the field.
class InvalidClientConfigException : public std::runtime_error {
public:
    explicit InvalidClientConfigException(const std::string& reason)
        : std::runtime_error("Client configuration rejected: " + reason) {}
};

}  // namespace Tovak::Framework
