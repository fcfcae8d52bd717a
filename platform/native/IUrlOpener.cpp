/*
 * Supplies the default report on top of OpenUrl: after a successful hand-over it posts
 * opened(true) to the main thread, tied to the owner's token.
 */
#include "platform/native/IUrlOpener.h"

#include "platform/core/FrameLoop.h"

namespace Tovak::Native {

bool IUrlOpener::OpenUrlAndReport(std::string_view url, Core::LivenessToken owner, OpenedCallback opened) {
    if (!OpenUrl(url)) {
        return false;
    }
    if (opened) {
        Core::PostToMainThread(std::move(owner), [opened = std::move(opened)] { opened(true); });
    }
    return true;
}

}  // namespace Tovak::Native
