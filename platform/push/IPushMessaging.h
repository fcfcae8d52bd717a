#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Liveness.h"

namespace Tovak::Push {

// A push message as the messaging SDK hands it over. `openedByPlayer` tells a tap on the notification
// (the player opened it) from a message that arrived while the game was in the foreground, which nobody
// has opened. A message the SDK could not read carries its error and description.
struct PushMessage {
    std::string messageId;
    std::string title;
    std::string body;
    std::map<std::string, std::string, std::less<>> data;
    bool openedByPlayer = false;
    std::string error;
    std::string errorDescription;

    bool operator==(const PushMessage&) const = default;
};

// The token of a token request, or the error text.
struct PushTokenResult {
    std::string token;
    std::string error;

    bool Succeeded() const { return error.empty(); }
    bool operator==(const PushTokenResult&) const = default;
};

// The push messaging SDK. Answers and events come on the main thread, never during the call that caused
// them: the SDK reports on its own thread, and the implementation moves each report through the main-thread
// queue. Answers are dropped when their owner is gone by then. Tokens are never logged.
class IPushMessaging {
public:
    using TokenCallback = std::function<void(const PushTokenResult&)>;
    // Empty on success, else the error text.
    using TopicCallback = std::function<void(const std::string& error)>;
    // The dependency check's status: Available, or what is missing.
    using DependencyCallback = std::function<void(const std::string& status)>;
    static constexpr std::string_view Available = "Available";

    virtual ~IPushMessaging() = default;

    // Checks (and where it can, fixes) what the SDK needs on the device; without it no token comes.
    virtual void CheckDependencies(Core::LivenessToken owner, DependencyCallback onResult) = 0;
    virtual void RequestToken(Core::LivenessToken owner, TokenCallback onResult) = 0;
    virtual void SubscribeToTopic(std::string_view topic, Core::LivenessToken owner,
                                  TopicCallback onResult) = 0;

    // A new token (also without a request: the SDK renews tokens on its own).
    virtual Core::Event<const std::string&>& TokenReceived() = 0;
    virtual Core::Event<const PushMessage&>& MessageReceived() = 0;
};

}  // namespace Tovak::Push
