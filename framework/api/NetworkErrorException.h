#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

namespace Tovak::Framework {

// The server could not be reached or failed: a transport failure ("<error text> <url>"), or an HTTP status
// of 500 or above (the HTTP error's message, with that HttpApiErrorException as the inner error).
class NetworkErrorException : public std::runtime_error {
public:
    NetworkErrorException();
    explicit NetworkErrorException(std::string_view message);
    NetworkErrorException(std::string_view message, std::exception_ptr innerException);

    // Null unless given.
    std::exception_ptr InnerException() const { return innerException_; }

private:
    std::exception_ptr innerException_;
};

}  // namespace Tovak::Framework
