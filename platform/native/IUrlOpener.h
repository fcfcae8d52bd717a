#pragma once

#include <string_view>

namespace Tovak::Native {

// Hands a URL to the system (browser, mail program, dialler, app store). Only the schemes of
// UrlPolicy are opened; anything else is refused and logged on the console.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    // Whether the URL was handed over; false when refused or when the system could not take it.
    virtual bool OpenUrl(std::string_view url) = 0;
};

}  // namespace Tovak::Native
