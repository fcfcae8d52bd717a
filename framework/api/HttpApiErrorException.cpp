/*
 * Builds the exception for a failed REST request, flattening the status and the optional error
 * body into one message while keeping both readable as fields.
 */
#include "framework/api/HttpApiErrorException.h"

#include "platform/core/CompositeFormat.h"

namespace Tovak::Framework {

namespace {

// The body's code comes before its title and detail. For "Failed", 404 and a body of 404, 68,
// "Expired", "Too late" the text is "Failed Status Code: 404, Server Error: 404, 68, Expired, Too
// late".
std::string MessageOf(std::string_view format, std::string_view message, std::int64_t statusCode,
                      const std::optional<ApiServerError>& error) {
    const std::string status = error ? std::to_string(error->status) : "";
    const std::string code = error ? std::to_string(error->code) : "";
    const std::string title = error ? error->title : "";
    const std::string detail = error ? error->detail : "";
    return Core::Format(format, message, statusCode, status, code, title, detail);
}

}  // namespace

// Leaves the status at 0, with no body and no inner error.
HttpApiErrorException::HttpApiErrorException() : std::runtime_error("") {}

// The base class is initialised first, so the message is built from serverError before it is moved
// into the field.
HttpApiErrorException::HttpApiErrorException(std::string_view message, std::int64_t statusCode,
                                             std::optional<Framework::ApiServerError> serverError)
    : std::runtime_error(MessageOf("{0} Status Code: {1}, Server Error: {2}, {3}, {4}, {5}", message,
                                   statusCode, serverError)),
      statusCode_(statusCode),
      serverError_(std::move(serverError)) {}

HttpApiErrorException::HttpApiErrorException(std::string_view message, std::int64_t statusCode,
                                             std::optional<Framework::ApiServerError> serverError,
                                             std::exception_ptr innerException)
    : std::runtime_error(MessageOf(" {0} Status Code: {1}, Server Error: {2}, {3}, {4}, {5}", message,
                                   statusCode, serverError)),
      statusCode_(statusCode),
      serverError_(std::move(serverError)),
      innerException_(std::move(innerException)) {}

}  // namespace Tovak::Framework
