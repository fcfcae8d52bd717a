#include "platform/native/LocalUrlOpener.h"

namespace Tovak::Native {

LocalUrlOpener::LocalUrlOpener(UrlPolicy policy, Launcher launcher)
    : policy_(std::move(policy)),
      launcher_(launcher ? std::move(launcher) : Launcher(ProcessLauncher::SpawnDetached)) {}

bool LocalUrlOpener::OpenUrl(std::string_view url) {
    return OpenUrlAndReport(url, Core::LivenessToken(), nullptr);
}

bool LocalUrlOpener::OpenUrlAndReport(std::string_view url, Core::LivenessToken owner,
                                      OpenedCallback opened) {
    if (!policy_.Admit(url)) {
        return false;
    }
    ProcessLauncher::ExitCallback onExit;
    if (opened) {
        // Only the caller's callback travels with the program: the opener may be gone when it ends.
        onExit = [opened = std::move(opened)](const ProcessExit& ended) { opened(ended.Succeeded()); };
    }
    return launcher_({Program, std::string(url)}, std::move(owner), std::move(onExit));
}

}  // namespace Tovak::Native
