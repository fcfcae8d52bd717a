/*
 * Answers a sign-in with an error through the main-thread queue, never from within the call.
 */
#include "platform/signin/LocalAppleSignInSdk.h"

#include "platform/core/FrameLoop.h"
#include "platform/signin/SignInTexts.h"

namespace Tovak::SignIn {

LocalAppleSignInSdk::LocalAppleSignInSdk() {
    SayNotAvailable("Apple");
}

void LocalAppleSignInSdk::SignIn(Core::LivenessToken owner, ResultCallback onResult) {
    if (onResult) {
        Core::PostToMainThread(std::move(owner), [onResult = std::move(onResult)] {
            // The filled error text is what makes Succeeded() false.
            onResult({"", "", NotAvailableText("Apple")});
        });
    }
}

}  // namespace Tovak::SignIn
