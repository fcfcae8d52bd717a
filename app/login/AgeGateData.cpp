/*
 * Holds the age gate's time arithmetic, its JSON form and the referral code check. Callers pass in
 * the current time, so the lock functions read no clock and give the same result for the same
 * input.
 */
#include "app/login/AgeGateData.h"

#include "framework/PlatformPublicClientConfig.h"
#include "framework/time/DateTimeUtils.h"

namespace Tovak::Application {

Core::DateTime AgeGateData::LastAttemptTime() const {
    return Framework::DateTimeUtils::ConvertFromUnixTimestamp(LastAttemptTimestamp);
}

void AgeGateData::SetLastAttemptTime(Core::DateTime time) {
    LastAttemptTimestamp = Framework::DateTimeUtils::ConvertToUnixTimestamp(time);
}

void to_json(nlohmann::json& json, const AgeGateData& data) {
    json = nlohmann::json{{"LastAttemptTimestamp", data.LastAttemptTimestamp},
                          {"FailedAttemptsCount", data.FailedAttemptsCount},
                          {"Age", data.Age}};
}

// A missing key falls back to its default, so a partial record still loads; a value of the wrong
// type throws.
void from_json(const nlohmann::json& json, AgeGateData& data) {
    data.LastAttemptTimestamp = json.value("LastAttemptTimestamp", 0.0);
    data.FailedAttemptsCount = json.value("FailedAttemptsCount", 0);
    data.Age = json.value("Age", 0);
}

Core::TimeSpan AgeGateLockRemaining(const AgeGateData& data,
                                    const Framework::PlatformPublicClientConfig& config, Core::DateTime now) {
    const Core::DateTime end =
        data.LastAttemptTime() + Core::TimeSpan::FromSeconds(config.LockTimeoutSeconds);
    const Core::TimeSpan left = end - now;
    // Clamped at zero: with a 60 s lock, 20 s after the answer leaves 40 s, and 70 s after leaves
    // 0, not -10.
    return left < Core::TimeSpan() ? Core::TimeSpan() : left;
}

bool IsAgeGateLocked(const std::optional<AgeGateData>& data,
                     const Framework::PlatformPublicClientConfig& config, Core::DateTime now) {
    // The strict comparison opens the gate exactly when the remaining time reaches zero.
    return data.has_value() && data->Age < config.MinValidAge &&
           data->FailedAttemptsCount >= config.AttemptsAllowedBeforeLock &&
           now - data->LastAttemptTime() < Core::TimeSpan::FromSeconds(config.LockTimeoutSeconds);
}

bool IsValidReferralCode(const std::string& code) {
    return code.empty() || (code.size() >= 6 && code.size() <= 10);
}

}  // namespace Tovak::Application
