#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Liveness.h"

namespace Tovak::Native {

// Hands a URL to the system (browser, mail program, dialler, app store). Only the schemes of
// UrlPolicy are opened; anything else is refused and logged on the console.
class IUrlOpener {
public:
    // Whether the program that took a URL opened it (false: it found nothing to open the URL with).
    using OpenedCallback = std::function<void(bool opened)>;

    virtual ~IUrlOpener() = default;

    // Whether the URL was handed over; false when refused or when the system could not take it.
    virtual bool OpenUrl(std::string_view url) = 0;

    // As OpenUrl, and once the URL was handed over, what became of it: `opened` runs once on the main
    // thread, never during the call, unless the owner is gone by then. It does not run when the call
    // returns false. An opener that learns nothing after the hand-over reports the URL opened.
    virtual bool OpenUrlAndReport(std::string_view url, Core::LivenessToken owner, OpenedCallback opened);
};

}  // namespace Tovak::Native
