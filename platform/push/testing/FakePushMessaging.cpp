#include "platform/push/testing/FakePushMessaging.h"

#include <utility>

#include "platform/core/FrameLoop.h"

namespace Tovak::Push {

void FakePushMessaging::ReceiveToken(std::string token) {
    Core::PostToMainThread(alive_.Token(),
                           [this, token = std::move(token)] { tokenReceived_.RaiseSafe(token); });
}

void FakePushMessaging::ReceiveMessage(PushMessage message) {
    Core::PostToMainThread(alive_.Token(),
                           [this, message = std::move(message)] { messageReceived_.RaiseSafe(message); });
}

void FakePushMessaging::CompleteTokenRequests(PushTokenResult result) {
    Core::PostToMainThread(alive_.Token(), [this, result = std::move(result)] {
        for (const auto& request : std::exchange(pending_, {})) {
            if (request.owner.IsAlive()) {
                request.onResult(result);
            }
        }
    });
}

void FakePushMessaging::CheckDependencies(Core::LivenessToken owner, DependencyCallback onResult) {
    if (onResult) {
        Core::PostToMainThread(std::move(owner), [onResult = std::move(onResult),
                                                  status = dependencyStatus_] { onResult(status); });
    }
}

void FakePushMessaging::RequestToken(Core::LivenessToken owner, TokenCallback onResult) {
    ++tokenRequests_;
    if (!onResult) {
        return;
    }
    if (!tokenResult_) {
        pending_.push_back({std::move(owner), std::move(onResult)});
        return;
    }
    Core::PostToMainThread(std::move(owner),
                           [onResult = std::move(onResult), result = *tokenResult_] { onResult(result); });
}

void FakePushMessaging::SubscribeToTopic(std::string_view topic, Core::LivenessToken owner,
                                         TopicCallback onResult) {
    topics_.emplace_back(topic);
    if (onResult) {
        Core::PostToMainThread(std::move(owner),
                               [onResult = std::move(onResult), error = topicError_] { onResult(error); });
    }
}

}  // namespace Tovak::Push
