#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/native/IUrlOpener.h"
#include "platform/native/ProcessLauncher.h"
#include "platform/native/UrlPolicy.h"

namespace Tovak::Native {

// Opens URLs on the Linux desktop with xdg-open. A URL the policy admits is passed as one argument,
// never through a shell: the command is exactly {"xdg-open", url}, and every admitted URL starts with
// a scheme letter, so it cannot be read as an option. xdg-open that cannot start fails the call at once;
// one that starts and then ends with a failure (no program for the link: status 3 or 4) reports the URL
// not opened through OpenUrlAndReport.
class LocalUrlOpener final : public IUrlOpener {
public:
    // Starts a command; true when it started, and then its end reaches onExit on the main thread (unless
    // the owner is gone). Tests pass their own to see the command and end it.
    using Launcher = std::function<bool(const std::vector<std::string>& argv, Core::LivenessToken owner,
                                        ProcessLauncher::ExitCallback onExit)>;

    static constexpr const char* Program = "xdg-open";

    explicit LocalUrlOpener(UrlPolicy policy = UrlPolicy(), Launcher launcher = {});

    bool OpenUrl(std::string_view url) override;
    bool OpenUrlAndReport(std::string_view url, Core::LivenessToken owner, OpenedCallback opened) override;

private:
    UrlPolicy policy_;
    Launcher launcher_;
};

}  // namespace Tovak::Native
