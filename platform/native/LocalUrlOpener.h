#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/native/IUrlOpener.h"
#include "platform/native/UrlPolicy.h"

namespace Tovak::Native {

// Opens URLs on the Linux desktop with xdg-open. A URL the policy admits is passed as one argument,
// never through a shell: the command is exactly {"xdg-open", url}, and every admitted URL starts with
// a scheme letter, so it cannot be read as an option.
class LocalUrlOpener final : public IUrlOpener {
public:
    // Starts a command; true when it started. Tests pass their own to see the command.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static constexpr const char* Program = "xdg-open";

    explicit LocalUrlOpener(UrlPolicy policy = UrlPolicy(), Launcher launcher = {});

    bool OpenUrl(std::string_view url) override;

private:
    UrlPolicy policy_;
    Launcher launcher_;
};

}  // namespace Tovak::Native
