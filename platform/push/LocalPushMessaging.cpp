#include "platform/push/LocalPushMessaging.h"

#include "platform/core/FrameLoop.h"

namespace Tovak::Push {

void LocalPushMessaging::CheckDependencies(Core::LivenessToken owner, DependencyCallback onResult) {
    if (onResult) {
        Core::PostToMainThread(std::move(owner),
                               [onResult = std::move(onResult)] { onResult(std::string(NoToken)); });
    }
}

void LocalPushMessaging::RequestToken(Core::LivenessToken owner, TokenCallback onResult) {
    if (onResult) {
        Core::PostToMainThread(std::move(owner), [onResult = std::move(onResult)] {
            onResult({"", std::string(NoToken)});
        });
    }
}

void LocalPushMessaging::SubscribeToTopic(std::string_view, Core::LivenessToken owner,
                                          TopicCallback onResult) {
    if (onResult) {
        Core::PostToMainThread(std::move(owner),
                               [onResult = std::move(onResult)] { onResult(std::string(NoToken)); });
    }
}

}  // namespace Tovak::Push
