#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/push/IPushMessaging.h"

namespace Tovak::Push {

// A scripted messaging SDK that behaves like the real one's threads: ReceiveToken, ReceiveMessage and
// CompleteTokenRequests may be called from any thread (the SDK's own), and what they report reaches the
// main thread through its queue, in the next frame. A token request is answered in the next frame with the
// set result, or, while none is set, held until CompleteTokenRequests. A topic subscription is answered in
// the next frame with the set error (none by default), the dependency check with the set status (Available
// by default). Calls are recorded (main thread only).
class FakePushMessaging final : public IPushMessaging {
public:
    FakePushMessaging() = default;
    FakePushMessaging(const FakePushMessaging&) = delete;
    FakePushMessaging& operator=(const FakePushMessaging&) = delete;

    void SetTokenResult(std::optional<PushTokenResult> result) { tokenResult_ = std::move(result); }
    void SetTopicError(std::string error) { topicError_ = std::move(error); }
    void SetDependencyStatus(std::string status) { dependencyStatus_ = std::move(status); }

    // From any thread.
    void ReceiveToken(std::string token);
    void ReceiveMessage(PushMessage message);
    void CompleteTokenRequests(PushTokenResult result);

    int TokenRequestCount() const { return tokenRequests_; }
    const std::vector<std::string>& Topics() const { return topics_; }

    void CheckDependencies(Core::LivenessToken owner, DependencyCallback onResult) override;
    void RequestToken(Core::LivenessToken owner, TokenCallback onResult) override;
    void SubscribeToTopic(std::string_view topic, Core::LivenessToken owner, TopicCallback onResult) override;
    Core::Event<const std::string&>& TokenReceived() override { return tokenReceived_; }
    Core::Event<const PushMessage&>& MessageReceived() override { return messageReceived_; }

private:
    struct Pending {
        Core::LivenessToken owner;
        TokenCallback onResult;
    };

    std::optional<PushTokenResult> tokenResult_;
    std::string topicError_;
    std::string dependencyStatus_ = std::string(Available);
    // Touched on the main thread only (CompleteTokenRequests moves there first).
    std::vector<Pending> pending_;
    int tokenRequests_ = 0;
    std::vector<std::string> topics_;
    Core::Event<const std::string&> tokenReceived_;
    Core::Event<const PushMessage&> messageReceived_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Push
