/*
 * Resolves, escapes and takes apart web addresses, leaving the parsing and the percent coding to
 * Boost.URL. Resolve parses both texts, chooses each component from the base or the reference,
 * cleans the path with RemoveDotSegments and joins the parts again, working on the encoded text
 * throughout so that escapes pass unchanged. The reading functions go through ParseReference
 * instead and return decoded text, QueryValue by searching the list from QueryParameters. There is
 * no shared state, and a text that does not parse gives nullopt rather than an exception.
 */
#include "platform/url/UrlText.h"

#include <boost/url/decode_view.hpp>
#include <boost/url/encode.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/pct_string_view.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>
#include <boost/url/url.hpp>

namespace Tovak::Url {

namespace urls = boost::urls;

namespace {

// Text is taken as unescaped: a "%" in it becomes "%25", so escaping twice turns a space into
// "%2520".
std::string Escape(std::string_view text, bool spaceAsPlus) {
    urls::encoding_opts options;
    options.space_as_plus = spaceAsPlus;
    return urls::encode(urls::string_view(text.data(), text.size()), urls::unreserved_chars, options);
}

// Accepts relative references as well as full addresses. The view returned points into the
// caller's characters and must not outlive them.
std::optional<urls::url_view> ParseReference(std::string_view address) {
    auto parsed = urls::parse_uri_reference(urls::string_view(address.data(), address.size()));
    if (!parsed) {
        return std::nullopt;
    }
    return *parsed;
}

// The parts of a resolved address, still encoded. Authority and query are optional because absent
// and empty differ: an empty query still writes its "?", an absent one writes nothing.
struct Components {
    std::string scheme;
    std::optional<std::string> authority;
    std::string path;
    std::optional<std::string> query;
};

std::optional<std::string> Authority(const urls::url_view& address) {
    if (!address.has_authority()) {
        return std::nullopt;
    }
    return std::string(address.encoded_authority());
}

std::optional<std::string> Query(const urls::url_view& address) {
    if (!address.has_query()) {
        return std::nullopt;
    }
    return std::string(address.encoded_query());
}

// RFC 3986, section 5.2.4: "." and ".." segments taken out of a path, literally (an escaped dot is a name).
std::string RemoveDotSegments(std::string_view input) {
    // Each round shortens the input or ends it, moving whole segments to the output. "/b/c/../g"
    // puts out "/b" and "/c", then "/.." takes "/c" back, and "/g" makes "/b/g".
    std::string output;
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.remove_prefix(3);
        } else if (input.starts_with("./")) {
            input.remove_prefix(2);
        } else if (input.starts_with("/./")) {
            // Only two of the three characters go, as the second slash starts the next segment.
            input.remove_prefix(2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../") || input == "/..") {
            // A closing "/.." becomes "/", so the result still ends in a slash; a longer input
            // loses "/.." and keeps the slash after it.
            input = input.size() == 3 ? std::string_view("/") : input.substr(3);
            const std::size_t last = output.rfind('/');
            // With nothing put out yet the erase does nothing, which is how a ".." above the root
            // disappears: "/../g" gives "/g".
            output.erase(last == std::string::npos ? 0 : last);
        } else if (input == "." || input == "..") {
            input = {};
        } else {
            // The search starts at 1 to skip the segment's own leading slash, so at least one
            // character moves and the loop ends.
            const std::size_t end = input.find('/', 1);
            const std::size_t length = end == std::string_view::npos ? input.size() : end;
            output.append(input.substr(0, length));
            input.remove_prefix(length);
        }
    }
    return output;
}

}  // namespace

std::optional<std::string> UrlText::Resolve(std::string_view base, std::string_view reference) {
    // RFC 3986, section 5.2, on the components that Boost.URL parses. Its own resolver keeps a ".." that
    // would climb above the root and reads "%2E" as a dot, where the RFC's algorithm does neither.
    auto parsedBase = urls::parse_uri(urls::string_view(base.data(), base.size()));
    // Both views refer to the arguments' characters, which live for the whole call.
    const std::optional<urls::url_view> parsedReference = ParseReference(reference);
    if (!parsedBase || !parsedReference) {
        return std::nullopt;
    }
    const urls::url_view& b = *parsedBase;
    const urls::url_view& r = *parsedReference;
    Components target;
    if (r.has_scheme()) {
        // A reference with a scheme takes nothing from the base, even when the schemes are equal:
        // "http:g" stays "http:g".
        target = {std::string(r.scheme()), Authority(r), RemoveDotSegments(r.encoded_path()), Query(r)};
    } else if (r.has_authority()) {
        target = {std::string(b.scheme()), Authority(r), RemoveDotSegments(r.encoded_path()), Query(r)};
    } else if (r.encoded_path().empty()) {
        // An empty reference path keeps the base path as written, and the base's query too unless
        // the reference brings one: against "d;p?q", "?y" gives "d;p?y" and "" gives "d;p?q".
        target = {std::string(b.scheme()), Authority(b), std::string(b.encoded_path()),
                  r.has_query() ? Query(r) : Query(b)};
    } else {
        std::string path;
        if (r.encoded_path().starts_with("/")) {
            path = r.encoded_path();
        } else if (b.has_authority() && b.encoded_path().empty()) {
            path = "/" + std::string(r.encoded_path());
        } else {
            const std::string_view basePath(b.encoded_path().data(), b.encoded_path().size());
            // Keeps the base path up to its last slash: "/b/c/d;p" and "g" make "/b/c/g". With no
            // slash, npos + 1 wraps to 0 and nothing of the base path is kept.
            path = std::string(basePath.substr(0, basePath.rfind('/') + 1)) + std::string(r.encoded_path());
        }
        target = {std::string(b.scheme()), Authority(b), RemoveDotSegments(path), Query(r)};
    }
    std::string text = target.scheme + ":";
    if (target.authority) {
        text += "//" + *target.authority;
    }
    text += target.path;
    if (target.query) {
        text += "?" + *target.query;
    }
    // The fragment comes from the reference alone; one in the base is dropped.
    if (r.has_fragment()) {
        text += "#" + std::string(r.encoded_fragment());
    }
    return text;
}

std::string UrlText::EscapeSegment(std::string_view segment) {
    // Dots are unreserved, so Escape would leave these two names as they are, and a later resolve
    // would act on them.
    if (segment == ".") {
        return "%2E";
    }
    if (segment == "..") {
        return "%2E%2E";
    }
    return Escape(segment, false);
}

std::string UrlText::PathFromSegments(const std::vector<std::string>& segments) {
    std::string path;
    for (const std::string& segment : segments) {
        // An empty segment still gets its slash, so {"a", ""} gives "/a/", while an empty list
        // gives "".
        path += '/';
        path += EscapeSegment(segment);
    }
    return path;
}

std::string UrlText::EscapeDataString(std::string_view text) {
    return Escape(text, false);
}

std::string UrlText::EscapeQueryValue(std::string_view text) {
    return Escape(text, true);
}

std::optional<std::string> UrlText::DecodeQueryValue(std::string_view text) {
    // Checks the escapes first, because decode is only available on text known to be well formed.
    auto checked = urls::make_pct_string_view(urls::string_view(text.data(), text.size()));
    if (!checked) {
        return std::nullopt;
    }
    urls::encoding_opts options;
    options.space_as_plus = true;
    return checked->decode(options);
}

std::optional<std::string> UrlText::LastPathSegment(std::string_view address) {
    const std::optional<urls::url_view> parsed = ParseReference(address);
    if (!parsed) {
        return std::nullopt;
    }
    const auto segments = parsed->segments();
    // back() needs at least one segment, so an empty path is answered before it.
    return segments.empty() ? std::string() : std::string(segments.back());
}

std::optional<std::vector<QueryParameter>> UrlText::QueryParameters(std::string_view address) {
    const std::optional<urls::url_view> parsed = ParseReference(address);
    if (!parsed) {
        return std::nullopt;
    }
    std::vector<QueryParameter> parameters;
    if (!parsed->has_query()) {
        // An address without a query gives an empty list, which callers can tell from the nullopt
        // of a failed parse.
        return parameters;
    }
    for (const urls::param& parameter : parsed->params()) {
        parameters.push_back({parameter.key, parameter.value});
    }
    return parameters;
}

std::optional<std::string> UrlText::QueryValue(std::string_view address, std::string_view key) {
    const auto parameters = QueryParameters(address);
    if (!parameters) {
        return std::nullopt;
    }
    for (const QueryParameter& parameter : *parameters) {
        // Keys are compared after decoding, exactly and with case, so pass the key unescaped:
        // "user%2Did=42" is found as "user-id".
        if (parameter.key == key) {
            return parameter.value;
        }
    }
    return std::nullopt;
}

}  // namespace Tovak::Url
