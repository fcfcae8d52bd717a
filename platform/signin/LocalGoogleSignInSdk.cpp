#include "platform/signin/LocalGoogleSignInSdk.h"

#include "platform/core/FrameLoop.h"
#include "platform/signin/SignInTexts.h"

namespace Tovak::SignIn {

void LocalGoogleSignInSdk::ResumeSession(Core::LivenessToken owner, UserCallback onUser,
                                         TokenCallback onToken) {
    Core::PostToMainThread(std::move(owner), [onUser = std::move(onUser), onToken = std::move(onToken)] {
        const std::string error = NotAvailableText("Google");
        if (onUser) {
            onUser({std::nullopt, error});
        }
        if (onToken) {
            onToken({"", error});
        }
    });
}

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
            onResult({std::nullopt, NotAvailableText("Google")});
        });
    }
}

}  // namespace Tovak::SignIn
