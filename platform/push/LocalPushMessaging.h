#pragma once

#include <string_view>

#include "platform/push/IPushMessaging.h"

namespace Tovak::Push {

// No push service on the desktop: the dependency check answers NoToken in the next frame, and so do a
// token request and a topic subscription, as failures; neither event ever fires.
class LocalPushMessaging final : public IPushMessaging {
public:
    static constexpr std::string_view NoToken = "no token on this platform";

    void CheckDependencies(Core::LivenessToken owner, DependencyCallback onResult) override;
    void RequestToken(Core::LivenessToken owner, TokenCallback onResult) override;
    void SubscribeToTopic(std::string_view topic, Core::LivenessToken owner, TopicCallback onResult) override;
    Core::Event<const std::string&>& TokenReceived() override { return tokenReceived_; }
    Core::Event<const PushMessage&>& MessageReceived() override { return messageReceived_; }

private:
    Core::Event<const std::string&> tokenReceived_;
    Core::Event<const PushMessage&> messageReceived_;
};

}  // namespace Tovak::Push
