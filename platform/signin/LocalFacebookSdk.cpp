/*
 * Lets initialization complete and turns down log-in, token refresh and Graph requests, which
 * share Fail and so answer alike.
 */
#include "platform/signin/LocalFacebookSdk.h"

#include "platform/core/FrameLoop.h"
#include "platform/signin/SignInTexts.h"

namespace Tovak::SignIn {

LocalFacebookSdk::LocalFacebookSdk() {
    SayNotAvailable("Facebook");
}

void LocalFacebookSdk::Init(Core::LivenessToken owner, InitCallback onInitComplete) {
    // Posted under this object's own token, because the function writes to the object. The
    // caller's owner guards only the callback: if it has gone, initialized_ is still set.
    Core::PostToMainThread(alive_.Token(),
                           [this, owner = std::move(owner), onInitComplete = std::move(onInitComplete)] {
                               initialized_ = true;
                               if (onInitComplete && owner.IsAlive()) {
                                   onInitComplete();
                               }
                           });
}

void LocalFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>&, Core::LivenessToken owner,
                                                ResultCallback onResult) {
    Fail(std::move(owner), std::move(onResult));
}

void LocalFacebookSdk::RefreshCurrentAccessToken(Core::LivenessToken owner, ResultCallback onResult) {
    Fail(std::move(owner), std::move(onResult));
}

void LocalFacebookSdk::GraphGet(std::string_view, Core::LivenessToken owner, ResultCallback onResult) {
    Fail(std::move(owner), std::move(onResult));
}

void LocalFacebookSdk::Fail(Core::LivenessToken owner, ResultCallback onResult) {
    // Calling an empty std::function would throw, so nothing is posted without a callback.
    if (onResult) {
        Core::PostToMainThread(std::move(owner), [onResult = std::move(onResult)] {
            FacebookResult result;
            // cancelled stays false, so the caller sees a failure and not a player's cancel.
            result.error = NotAvailableText("Facebook");
            onResult(result);
        });
    }
}

}  // namespace Tovak::SignIn
