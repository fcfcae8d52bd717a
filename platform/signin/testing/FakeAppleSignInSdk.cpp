/*
 * Counts every sign-in and posts the result held at the moment of the call, so a later SetResult
 * affects only later sign-ins.
 */
#include "platform/signin/testing/FakeAppleSignInSdk.h"

#include "platform/core/FrameLoop.h"

namespace Tovak::SignIn {

void FakeAppleSignInSdk::SignIn(Core::LivenessToken owner, ResultCallback onResult) {
    ++signIns_;
    if (onResult) {
        Core::PostToMainThread(std::move(owner),
                               [onResult = std::move(onResult), result = result_] { onResult(result); });
    }
}

}  // namespace Tovak::SignIn
