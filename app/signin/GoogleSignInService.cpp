/*
 * Keeps the signed-in Google user for the session. Initialize tries to resume an earlier session
 * and just logs its failures, while SignIn reports them to its subscriber; both store a successful
 * user through KeepUser, from which DisplayName reads until SignOut clears it.
 */
#include "app/signin/GoogleSignInService.h"

#include <stdexcept>

#include "app/signin/SdkCall.h"
#include "framework/logging/Log.h"
#include "framework/utils/Utils.h"

namespace Tovak::Application {

using Framework::Log;

GoogleSignInService::GoogleSignInService(std::shared_ptr<Tovak::SignIn::IGoogleSignInSdk> sdk)
    : sdk_(std::move(sdk)) {}

void GoogleSignInService::Initialize() {
    ADisposableService::Initialize();
    const std::weak_ptr<GoogleSignInService> weak = weak_from_this();
    const std::shared_ptr<Tovak::SignIn::IGoogleSignInSdk> sdk = sdk_;
    // Disposing the service kills this liveness, which ends its claim on the SDK's answers.
    auto alive = std::make_shared<Core::Liveness>();
    DisposeWithService->Add(Rx::Disposable::Create([alive] { alive->Kill(); }));
    sdk_->ResumeSession(
        alive->Token(),
        [weak](const Tovak::SignIn::GoogleUserResult& result) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            // The user is dereferenced only after Succeeded, here and in SignIn.
            if (result.Succeeded()) {
                self->KeepUser(*result.user);
            } else {
                Log::Error("[OnSignIn] Error: " + result.error);
            }
        },
        [sdk, alive = std::weak_ptr<Core::Liveness>(alive)](const Tovak::SignIn::GoogleTokenResult& result) {
            if (!result.Succeeded()) {
                Log::Error("[OnGetAccessToken] Error: " + result.error);
                return;
            }
            auto owner = alive.lock();
            if (!owner) {
                return;
            }
            // The outcome is only logged: a failed validation does not remove the kept user.
            sdk->ValidateIdToken(result.idToken, owner->Token(), [](const std::string& error) {
                if (error.empty()) {
                    Log::Info("[OnValidateSignature] SUCCESS");
                } else {
                    Log::Warn("[OnValidateSignature] Error: " + error);
                }
            });
        });
}

std::string GoogleSignInService::DisplayName() const {
    return user_ ? Framework::Utils::ValidateUsername(user_->name) : std::string();
}

void GoogleSignInService::KeepUser(const Tovak::SignIn::GoogleUser& user) {
    user_ = user;
    Log::Debug("Google sign-in succeeded for " + DisplayName());
}

Rx::Observable<Rx::Unit> GoogleSignInService::SignIn(bool /*silent*/) {
    const std::shared_ptr<Tovak::SignIn::IGoogleSignInSdk> sdk = sdk_;
    const std::weak_ptr<GoogleSignInService> weak = weak_from_this();
    return SdkCall<Tovak::SignIn::GoogleUserResult>(
               [sdk](Core::LivenessToken owner, auto done) { sdk->SignIn(std::move(owner), done); })
        .Select([weak](const Tovak::SignIn::GoogleUserResult& result) {
            // The throw turns a failed answer into the observable's error, and a user kept earlier
            // stays.
            if (!result.Succeeded()) {
                throw std::runtime_error(result.error);
            }
            if (auto self = weak.lock()) {
                self->KeepUser(*result.user);
            }
            return Rx::Unit{};
        });
}

void GoogleSignInService::SignOut() {
    // Cleared without waiting for the SDK, so DisplayName is empty at once.
    user_.reset();
    sdk_->SignOut(true);
}

}  // namespace Tovak::Application
