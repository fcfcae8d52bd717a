/*
 * Plays the SDK from values set beforehand, posting its answers to the main thread instead of
 * calling back inside the call. Log-in, refresh and Graph requests share Answer, which receives a
 * copy of the result as it stood when the call was made. Init's posted step sets the initialised
 * flag, and until then IsLoggedIn stays false even after a successful log-in.
 */
#include "platform/signin/testing/FakeFacebookSdk.h"

#include "platform/core/FrameLoop.h"

namespace Tovak::SignIn {

void FakeFacebookSdk::SetGraphResult(std::string path, FacebookResult result) {
    graphResults_.insert_or_assign(std::move(path), std::move(result));
}

void FakeFacebookSdk::Init(Core::LivenessToken owner, InitCallback onInitComplete) {
    ++initCount_;
    // The fake's own token guards the step, so the flag is set even if the caller has gone by
    // then; the caller's token guards only the callback.
    Core::PostToMainThread(alive_.Token(),
                           [this, owner = std::move(owner), onInitComplete = std::move(onInitComplete)] {
                               initialized_ = true;
                               if (onInitComplete && owner.IsAlive()) {
                                   onInitComplete();
                               }
                           });
}

void FakeFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                               Core::LivenessToken owner, ResultCallback onResult) {
    logIns_.push_back(permissions);
    Answer(std::move(owner), std::move(onResult), logInResult_, true);
}

std::optional<FacebookAccessToken> FakeFacebookSdk::CurrentAccessToken() const {
    if (!IsLoggedIn()) {
        return std::nullopt;
    }
    // This is the token set now, not one captured at log-in, so SetAccessToken also changes what a
    // logged-in player holds.
    return token_;
}

void FakeFacebookSdk::RefreshCurrentAccessToken(Core::LivenessToken owner, ResultCallback onResult) {
    ++refreshes_;
    Answer(std::move(owner), std::move(onResult), refreshResult_, false);
}

void FakeFacebookSdk::LogOut() {
    ++logOuts_;
    // The token stays set, so the next successful log-in gives it again.
    loggedIn_ = false;
}

void FakeFacebookSdk::GraphGet(std::string_view path, Core::LivenessToken owner, ResultCallback onResult) {
    graphPaths_.emplace_back(path);
    const auto it = graphResults_.find(path);
    FacebookResult result;
    if (it != graphResults_.end()) {
        result = it->second;
    } else {
        result.error = "Graph path not scripted";
    }
    Answer(std::move(owner), std::move(onResult), std::move(result), false);
}

void FakeFacebookSdk::Answer(Core::LivenessToken owner, ResultCallback onResult, FacebookResult result,
                             bool logsIn) {
    // Bound to the fake too: a successful log-in also changes its state.
    Core::PostToMainThread(alive_.Token(), [this, owner = std::move(owner), onResult = std::move(onResult),
                                            result = std::move(result), logsIn] {
        // The state changes before the callback runs, so a callback that asks about the log-in
        // sees it done.
        if (logsIn && result.Succeeded()) {
            loggedIn_ = true;
        }
        if (onResult && owner.IsAlive()) {
            onResult(result);
        }
    });
}

}  // namespace Tovak::SignIn
