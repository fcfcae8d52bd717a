#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/native/IUrlOpener.h"

namespace Tovak::Play {

// The tour's stand-in for the system's browser: it keeps the pages the game hands over, in order, and
// opens none (the tour runs headless). Main thread only.
class OpenedPages final : public Native::IUrlOpener {
public:
    bool OpenUrl(std::string_view url) override;
    const std::vector<std::string>& Pages() const { return pages_; }

private:
    std::vector<std::string> pages_;
};

}  // namespace Tovak::Play
