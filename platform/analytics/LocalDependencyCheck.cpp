/*
 * Posts the answer to the main-thread queue instead of calling back directly, and posts nothing
 * when the callback is empty.
 */
#include "platform/analytics/LocalDependencyCheck.h"

#include "platform/core/FrameLoop.h"

namespace Tovak::Analytics {

void LocalDependencyCheck::CheckAndFixDependencies(Core::LivenessToken owner, ResultCallback onResult) {
    if (onResult) {
        Core::PostToMainThread(std::move(owner),
                               [onResult = std::move(onResult)] { onResult(DependencyStatus::Available); });
    }
}

}  // namespace Tovak::Analytics
