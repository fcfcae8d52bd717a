#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/api/ApiServerError.h"

namespace Tovak::Framework {

// A REST request that ended with an HTTP error status, with the server's error body when the reply had
// one. The message is "{0} Status Code: {1}, Server Error: {2}, {3}, {4}, {5}" from the caller's message,
// the status and the body's status, code, title and detail (empty without a body); the form with an inner
// error starts with a space.
class HttpApiErrorException : public std::runtime_error {
public:
    HttpApiErrorException();
    HttpApiErrorException(std::string_view message, std::int64_t statusCode,
                          std::optional<Framework::ApiServerError> serverError);
    HttpApiErrorException(std::string_view message, std::int64_t statusCode,
                          std::optional<Framework::ApiServerError> serverError,
                          std::exception_ptr innerException);

    std::int64_t StatusCode() const { return statusCode_; }
    const std::optional<Framework::ApiServerError>& ApiServerError() const { return serverError_; }
    // Null unless given.
    std::exception_ptr InnerException() const { return innerException_; }

private:
    std::int64_t statusCode_ = 0;
    std::optional<Framework::ApiServerError> serverError_;
    std::exception_ptr innerException_;
};

}  // namespace Tovak::Framework
