/*
 * Answers sign-in calls with copies of the set results, taken when each call is made and delivered
 * by a posted step. ResumeSession stores the ID token that IdToken returns, and SignOut clears it.
 * Because resuming writes to the fake, its step is bound to the fake's liveness, while the steps
 * for validation and sign-in are bound to the caller's alone.
 */
#include "platform/signin/testing/FakeGoogleSignInSdk.h"

#include "platform/core/FrameLoop.h"

namespace Tovak::SignIn {

void FakeGoogleSignInSdk::SetResumeResult(GoogleUserResult user, GoogleTokenResult token) {
    resumeUser_ = std::move(user);
    resumeToken_ = std::move(token);
}

void FakeGoogleSignInSdk::ResumeSession(Core::LivenessToken owner, UserCallback onUser,
                                        TokenCallback onToken) {
    ++resumes_;
    Core::PostToMainThread(alive_.Token(),
                           [this, owner = std::move(owner), onUser = std::move(onUser),
                            onToken = std::move(onToken), user = resumeUser_, token = resumeToken_] {
                               // The token is kept before the owner is checked, so a resume whose
                               // caller has gone still changes what IdToken returns. A failed one
                               // leaves the earlier token in place.
                               if (token.Succeeded()) {
                                   idToken_ = token.idToken;
                               }
                               if (!owner.IsAlive()) {
                                   return;
                               }
                               // The user comes before the token, and either callback may be
                               // empty.
                               if (onUser) {
                                   onUser(user);
                               }
                               if (onToken) {
                                   onToken(token);
                               }
                           });
}

void FakeGoogleSignInSdk::ValidateIdToken(std::string_view idToken, Core::LivenessToken owner,
                                          ValidationCallback onResult) {
    validated_.emplace_back(idToken);
    if (onResult) {
        // The step uses only its own captures, so the caller's token is enough to guard it.
        Core::PostToMainThread(std::move(owner), [onResult = std::move(onResult), error = validationError_] {
            onResult(error);
        });
    }
}

void FakeGoogleSignInSdk::SignIn(Core::LivenessToken owner, UserCallback onResult) {
    ++signIns_;
    if (onResult) {
        Core::PostToMainThread(
            std::move(owner), [onResult = std::move(onResult), result = signInResult_] { onResult(result); });
    }
}

void FakeGoogleSignInSdk::SignOut(bool revokeAccessToken) {
    signOuts_.push_back(revokeAccessToken);
    idToken_.clear();
}

}  // namespace Tovak::SignIn
