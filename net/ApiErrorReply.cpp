#include "net/ApiErrorReply.h"

#include <exception>
#include <optional>

#include "framework/api/ApiServerError.h"
#include "framework/storage/JsonSerializer.h"

namespace Tovak::Net {

namespace {

constexpr std::string_view kJsonContentType = "application/json";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool IsMediaType(std::string_view contentType, std::string_view mediaType) {
    const std::string_view type = Trimmed(contentType.substr(0, contentType.find(';')));
    if (type.size() != mediaType.size()) {
        return false;
    }
    for (std::size_t i = 0; i < type.size(); ++i) {
        if (Lower(type[i]) != Lower(mediaType[i])) {
            return false;
        }
    }
    return true;
}

Framework::HttpApiErrorException HttpApiErrorFromReply(const std::string& message, std::int64_t statusCode,
                                                       std::string_view contentType,
                                                       const std::string& body) {
    std::optional<Framework::ApiServerError> serverError;
    std::exception_ptr inner;
    if (IsMediaType(contentType, kJsonContentType)) {
        try {
            serverError = Framework::JsonSerializer().DeserializeFromJson<Framework::ApiServerError>(body);
        } catch (...) {
            inner = std::current_exception();
        }
    }
    if (inner) {
        return Framework::HttpApiErrorException(message, statusCode, std::nullopt, inner);
    }
    return Framework::HttpApiErrorException(message, statusCode, std::move(serverError));
}

}  // namespace Tovak::Net
