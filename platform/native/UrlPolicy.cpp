/*
 * Decides whether a URL may be opened, through a chain of checks that stops at the first failure
 * and returns its reason as text. Check moves from tests of the whole string to the scheme and
 * then, for web schemes, to the host, each step relying on the earlier ones. Admit reduces that
 * outcome to a bool. The scheme list is filled by the constructors in lower case, which lets Check
 * lower the URL's scheme once and compare exactly.
 */
#include "platform/native/UrlPolicy.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Console.h"

namespace Tovak::Native {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Taking unsigned char matters: std::tolower is undefined for the negative values a plain char
    // may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// RFC 3986: a letter, then letters, digits, "+", "-" or ".".
bool IsSchemeName(std::string_view scheme) {
    if (scheme.empty() || std::isalpha(static_cast<unsigned char>(scheme.front())) == 0) {
        return false;
    }
    return std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '+' || c == '-' || c == '.';
    });
}

bool IsWebScheme(std::string_view scheme) {
    return scheme == "http" || scheme == "https";
}

// The host of "//[user@]host[:port][/...]", empty when there is none.
std::string_view WebHost(std::string_view afterScheme) {
    if (afterScheme.substr(0, 2) != "//") {
        return {};
    }
    std::string_view authority = afterScheme.substr(2);
    // Cut before looking for '@', so one in the path is not taken for user info: "//a.com/x@b"
    // gives "a.com".
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    // Handled before the port cut below, which would split the address at its first colon.
    // "[::1]:80" gives "[::1]", while "[]" and an unclosed bracket give no host.
    if (authority.substr(0, 1) == "[") {
        // An IPv6 literal: "[address]", maybe followed by a port.
        const auto close = authority.find(']');
        return close == std::string_view::npos || close == 1 ? std::string_view()
                                                             : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

}  // namespace

UrlPolicy::UrlPolicy() : schemes_(DefaultSchemes()) {}

UrlPolicy::UrlPolicy(const std::vector<std::string>& extraSchemes) : schemes_(DefaultSchemes()) {
    for (const auto& scheme : extraSchemes) {
        schemes_.push_back(Lower(scheme));
    }
}

const std::vector<std::string>& UrlPolicy::DefaultSchemes() {
    static const std::vector<std::string> schemes = {"http", "https", "mailto", "tel", "market"};
    return schemes;
}

std::optional<std::string> UrlPolicy::Check(std::string_view url) const {
    if (url.empty()) {
        return "the URL is empty";
    }
    const bool hasControl =
        std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
    if (hasControl) {
        return "the URL holds a space or a control character";
    }
    const auto colon = url.find(':');
    // Text before any first colon counts, so "example.com:80" passes here with the scheme
    // "example.com" and is refused by the list below.
    if (colon == std::string_view::npos || !IsSchemeName(url.substr(0, colon))) {
        return "the URL has no scheme";
    }
    const std::string scheme = Lower(url.substr(0, colon));
    if (std::find(schemes_.begin(), schemes_.end(), scheme) == schemes_.end()) {
        return "the scheme \"" + scheme + "\" is not one the app opens";
    }
    const std::string_view rest = url.substr(colon + 1);
    if (rest.empty()) {
        return "nothing follows the scheme \"" + scheme + "\"";
    }
    if (IsWebScheme(scheme) && WebHost(rest).empty()) {
        return "the " + scheme + " URL has no host";
    }
    return std::nullopt;
}

bool UrlPolicy::Admit(std::string_view url) const {
    if (const auto reason = Check(url)) {
        Core::Console::Error("Refused to open a URL: " + *reason);
        return false;
    }
    return true;
}

}  // namespace Tovak::Native
