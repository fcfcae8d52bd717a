#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/api/HttpApiErrorException.h"

namespace Tovak::Net {

// Whether a Content-Type names the media type, its parameters ("; charset=utf-8") ignored and the type
// compared without regard to case.
bool IsMediaType(std::string_view contentType, std::string_view mediaType);

// The HTTP API error for a reply with an error status: the server's JSON error body when the reply is
// "application/json" (with any parameters), the body's parse failure as the inner error when it is not one.
Framework::HttpApiErrorException HttpApiErrorFromReply(const std::string& message, std::int64_t statusCode,
                                                       std::string_view contentType, const std::string& body);

}  // namespace Tovak::Net
