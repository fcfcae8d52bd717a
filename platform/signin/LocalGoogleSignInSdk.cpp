/*
 * Fails the signature check and the sign-in through the main-thread queue, and leaves a session
 * resume unanswered.
 */
#include "platform/signin/LocalGoogleSignInSdk.h"

#include "platform/core/FrameLoop.h"
#include "platform/signin/SignInTexts.h"

namespace Tovak::SignIn {

LocalGoogleSignInSdk::LocalGoogleSignInSdk() {
    SayNotAvailable("Google");
}

// Neither callback is ever called, so a caller must not wait for one.
void LocalGoogleSignInSdk::ResumeSession(Core::LivenessToken, UserCallback, TokenCallback) {}

void LocalGoogleSignInSdk::ValidateIdToken(std::string_view, Core::LivenessToken owner,
                                           ValidationCallback onResult) {
    if (onResult) {
        Core::PostToMainThread(std::move(owner),
                               [onResult = std::move(onResult)] { onResult(NotAvailableText("Google")); });
    }
}

void LocalGoogleSignInSdk::SignIn(Core::LivenessToken owner, UserCallback onResult) {
    if (onResult) {
        Core::PostToMainThread(std::move(owner), [onResult = std::move(onResult)] {
            // Succeeded() looks at the user, so the nullopt marks the failure.
            onResult({std::nullopt, NotAvailableText("Google")});
        });
    }
}

}  // namespace Tovak::SignIn
