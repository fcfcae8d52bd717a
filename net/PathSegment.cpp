/*
 * Rejects empty text first, then leaves the percent-encoding to UrlText, so "a/b" stays one
 * segment.
 */
#include "net/PathSegment.h"

#include <stdexcept>

#include "platform/url/UrlText.h"

namespace Tovak::Net {

std::string PathSegment(std::string_view text) {
    if (text.empty()) {
        throw std::invalid_argument("An API path segment cannot be empty");
    }
    return Url::UrlText::EscapeSegment(text);
}

}  // namespace Tovak::Net
