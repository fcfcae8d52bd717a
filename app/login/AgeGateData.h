#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace Tovak::Framework {
struct PlatformPublicClientConfig;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// The player's answers at the age gate, kept under "AgeGateData" from the first answer on.
struct AgeGateData {
    static constexpr const char* StorageKey = "AgeGateData";

    // Unix seconds (UTC) of the last answer.
    double LastAttemptTimestamp = 0;
    // Answers below the minimum age in a row; an answer at or above it resets the count.
    int FailedAttemptsCount = 0;
    int Age = 0;

    Core::DateTime LastAttemptTime() const;
    void SetLastAttemptTime(Core::DateTime time);
};

void to_json(nlohmann::json& json, const AgeGateData& data);
void from_json(const nlohmann::json& json, AgeGateData& data);

// Whether the gate refuses answers at the moment: the last answer was too young, the failed answers reached
// the allowed number, and the lock has not yet run out.
bool IsAgeGateLocked(const std::optional<AgeGateData>& data,
                     const Framework::PlatformPublicClientConfig& config, Core::DateTime now);

// The time left until the lock runs out (zero once it has). Times are UTC.
Core::TimeSpan AgeGateLockRemaining(const AgeGateData& data,
                                    const Framework::PlatformPublicClientConfig& config, Core::DateTime now);

// Empty, or 6 to 10 characters long.
bool IsValidReferralCode(const std::string& code);

}  // namespace Tovak::Application
