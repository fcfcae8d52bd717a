#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tovak::Url {

struct QueryParameter {
    std::string key;
    std::string value;

    friend bool operator==(const QueryParameter&, const QueryParameter&) = default;
};

// Web addresses (over Boost.URL): resolving, building and reading them, and their escapes. Texts go in and
// come out as UTF-8; escapes write upper-case hexadecimal, as RFC 3986 recommends.
class UrlText {
public:
    // The reference resolved against an absolute base address (RFC 3986, section 5). None when either
    // does not parse, or the base has no scheme.
    static std::optional<std::string> Resolve(std::string_view base, std::string_view reference);

    // One path segment, everything but the unreserved characters percent-encoded, so that "/", "?" and
    // "#" stay inside it; "." and ".." come out as "%2E" and "%2E%2E", so that no segment can climb out of
    // the path it is put into.
    static std::string EscapeSegment(std::string_view segment);
    // "/" and each segment escaped, joined by "/": {"a b", "../x"} gives "/a%20b/..%2Fx".
    static std::string PathFromSegments(const std::vector<std::string>& segments);

    // A text for a query or a form value, everything but the unreserved characters percent-encoded and a
    // space written as "%20" (what a query escape with its every "+" replaced by "%20" gives).
    static std::string EscapeDataString(std::string_view text);
    // The same with a space written as "+", as HTML forms do.
    static std::string EscapeQueryValue(std::string_view text);
    // The text of an escaped query key or value: "%XX" decoded and "+" read as a space. None for a "%"
    // not followed by two hexadecimal digits.
    static std::optional<std::string> DecodeQueryValue(std::string_view text);

    // The last segment of an address's path, decoded ("" for an empty path or one ending in "/"); none
    // when the address does not parse.
    static std::optional<std::string> LastPathSegment(std::string_view address);
    // The address's query parameters in order, decoded; a key without "=" has an empty value. None when
    // the address does not parse.
    static std::optional<std::vector<QueryParameter>> QueryParameters(std::string_view address);
    // The value of the first parameter with this key; none when there is none or the address does not parse.
    static std::optional<std::string> QueryValue(std::string_view address, std::string_view key);
};

}  // namespace Tovak::Url
