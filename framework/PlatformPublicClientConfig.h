#pragma once

#include <string>
#include <string_view>

namespace Tovak::Framework {

// The age gate of one platform.
struct PlatformPublicClientConfig {
    // Whether the log-in screen asks for the player's age.
    bool AgeGate = false;
    // Highest and lowest age accepted.
    int MaxAge = 99;
    int MinValidAge = 18;
    // Wrong answers before the age gate locks, and how long the lock lasts (4 hours).
    int AttemptsAllowedBeforeLock = 2;
    double LockTimeoutSeconds = 14400;

    friend bool operator==(const PlatformPublicClientConfig&, const PlatformPublicClientConfig&) = default;
};

// The public client configuration document "PublicClientConfig.json": one age gate per platform, under the
// members "Android" and "iOS", each member named as its field. The client uses the "Android" entry.
struct PublicClientConfig {
    PlatformPublicClientConfig Android;
    PlatformPublicClientConfig iOS;

    friend bool operator==(const PublicClientConfig&, const PublicClientConfig&) = default;

    // Missing members keep their defaults; a text that is not such a document throws
    // Engine::JsonRecordException naming the member.
    static PublicClientConfig FromJson(std::string_view json);
    std::string ToJson() const;
};

}  // namespace Tovak::Framework
