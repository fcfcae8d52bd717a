#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class BoosterTutorials;
class FeatureUnlockItem;
class WaitingFlows;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;
class RewardArea;

// What onboarding asks of the server beyond the tutorial: "profile/set-review-completed" (recorded; the next
// log-in's `app_reviewed` is true), "profile/request-email-verification" (an address recorded, a code "sent")
// and "profile/verify-email-address" (the code VerificationCode with the address asked for verifies, the first
// time with a pending `email_verification_reward`, and the next log-in's `verified_email_added` is true; any other is refused with 400). The log-in reply carries the
// scripted onboarding settings: `features_unlock` with `feature_unlock_animation_enabled`, `waiting_flows`,
// `email_verification_enabled`, `booster_tutorials`, and the `FTUE` record's hint settings over the tutorial
// area's record; none of them at start, so that every feature is there and no prompt shows.
class OnboardingArea : public BackendArea {
public:
    static constexpr int VerificationCode = 246810;
    // What the first verified address pays, pending as an `email_verification_reward`.
    static constexpr int VerificationRewardCoins = 1000;

    // The FTUE record's hint settings.
    struct HintSettings {
        bool keepHighlightingNumbers = false;
        bool keepHighlightingPowerups = false;
        bool keepHighlightingTwoCards = false;
        int highlightContinueForRounds = 0;
        int highlightAnimationTriggerAfterSeconds = 0;
        // Below this level the called numbers are highlighted for free (the auto-daub's hint).
        int freeDaubHintTillLevel = 0;
    };

    OnboardingArea(BackendState& state, RewardArea& rewards);
    ~OnboardingArea() override;
    void Install(BackendRoutes& routes) override;

    // --- Script
    // The unlock levels, and the switch that turns the unlocks on.
    void SetFeaturesUnlock(std::vector<Api::FeatureUnlockItem> items, bool enabled);
    void SetWaitingFlows(std::optional<Api::WaitingFlows> flows);
    void SetEmailVerificationEnabled(bool enabled);
    void SetBoosterTutorials(std::optional<Api::BoosterTutorials> tutorials);
    void SetHintSettings(std::optional<HintSettings> hints);
    void SetAppReviewed(bool reviewed);

    // --- Records
    // "review", "email requested", "email verified" and "email refused", in the order the requests came.
    std::vector<std::string> OnboardingRequests() const;

private:
    BackendState& state_;
    RewardArea& rewards_;
    // Under the state's lock.
    std::vector<Api::FeatureUnlockItem> featuresUnlock_;
    bool featuresUnlockEnabled_ = false;
    std::unique_ptr<Api::WaitingFlows> waitingFlows_;
    bool emailVerificationEnabled_ = false;
    std::unique_ptr<Api::BoosterTutorials> boosterTutorials_;
    std::optional<HintSettings> hints_;
    bool appReviewed_ = false;
    std::string addressAsked_;
    bool emailVerified_ = false;
    std::vector<std::string> requests_;
};

}  // namespace Tovak::Backend
