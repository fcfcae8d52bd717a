#include "platform/native/LocalUrlOpener.h"

#include "platform/native/ProcessLauncher.h"

namespace Tovak::Native {

LocalUrlOpener::LocalUrlOpener(UrlPolicy policy, Launcher launcher)
    : policy_(std::move(policy)),
      launcher_(launcher ? std::move(launcher) : Launcher(ProcessLauncher::SpawnDetached)) {}

bool LocalUrlOpener::OpenUrl(std::string_view url) {
    if (!policy_.Admit(url)) {
        return false;
    }
    return launcher_({Program, std::string(url)});
}

}  // namespace Tovak::Native
