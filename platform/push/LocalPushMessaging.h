#pragma once

#include <string_view>

#include "platform/push/IPushMessaging.h"

namespace Tovak::Push {

// No push service on the desktop: a token request and a topic subscription fail in the next frame with
// NoToken; neither event ever fires.
class LocalPushMessaging final : public IPushMessaging {
public:
    static constexpr std::string_view NoToken = "no token on this platform";

    void RequestToken(Core::LivenessToken owner, TokenCallback onResult) override;
    void SubscribeToTopic(std::string_view topic, Core::LivenessToken owner, TopicCallback onResult) override;
    Core::Event<const std::string&>& TokenReceived() override { return tokenReceived_; }
    Core::Event<const PushMessage&>& MessageReceived() override { return messageReceived_; }

private:
    Core::Event<const std::string&> tokenReceived_;
    Core::Event<const PushMessage&> messageReceived_;
};

}  // namespace Tovak::Push
