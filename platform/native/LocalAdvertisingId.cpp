/*
 * Hands the empty answer to PostToMainThread, so onResult does not run inside the call; an empty
 * callback posts nothing.
 */
#include "platform/native/LocalAdvertisingId.h"

#include "platform/core/FrameLoop.h"

namespace Tovak::Native {

void LocalAdvertisingId::GetAdvertisingId(Core::LivenessToken owner, ResultCallback onResult) {
    if (onResult) {
        Core::PostToMainThread(std::move(owner), [onResult = std::move(onResult)] { onResult({}); });
    }
}

}  // namespace Tovak::Native
