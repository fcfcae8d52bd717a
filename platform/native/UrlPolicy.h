#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovak::Native {

// Which URLs the app may hand to the system: web pages (http, https, which also carry the social
// network's web sharer), mail links (mailto), telephone links (tel) and the app store's page
// (market). An SDK whose settings name an app of its own (a messenger's share address) adds that
// scheme. Schemes compare without case. A URL is refused when it has another scheme, no scheme,
// nothing after the scheme, a web URL without a host, or a space or control character anywhere.
class UrlPolicy {
public:
    UrlPolicy();
    explicit UrlPolicy(const std::vector<std::string>& extraSchemes);

    static const std::vector<std::string>& DefaultSchemes();

    // None when the URL may be opened; otherwise why it is refused (the reason names the scheme,
    // never the rest of the URL, which may carry personal data).
    std::optional<std::string> Check(std::string_view url) const;
    // Check, with a refusal written to the console as an error.
    bool Admit(std::string_view url) const;

private:
    std::vector<std::string> schemes_;
};

}  // namespace Tovak::Native
