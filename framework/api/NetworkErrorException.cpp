/*
 * Builds network failure exceptions, with a fixed message when none is given and an optional inner
 * error.
 */
#include "framework/api/NetworkErrorException.h"

#include <string>

namespace Tovak::Framework {

NetworkErrorException::NetworkErrorException() : std::runtime_error("Network error") {}

// std::runtime_error does not take a string_view, hence the explicit string.
NetworkErrorException::NetworkErrorException(std::string_view message)
    : std::runtime_error(std::string(message)) {}

NetworkErrorException::NetworkErrorException(std::string_view message, std::exception_ptr innerException)
    : std::runtime_error(std::string(message)), innerException_(std::move(innerException)) {}

}  // namespace Tovak::Framework
