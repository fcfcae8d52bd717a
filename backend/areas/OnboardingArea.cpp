/*
 * Answers the review and e-mail verification requests and writes the outcome, with the scripted
 * onboarding settings, into the log-in reply. Requests and setters change the same fields, and the
 * "/authorization/v2" completion reads them at each log-in, so a change shows only from the next
 * log-in on. An address has to be asked for before a code can verify it. The setters and
 * OnboardingRequests lock the state's mutex; the handlers take no lock here and call RewardArea's
 * Locked method directly.
 */
#include "backend/areas/OnboardingArea.h"

#include <google/protobuf/empty.pb.h>

#include <mutex>
#include <utility>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/RewardArea.h"
#include "protocol/api/AddEmailRequest.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/VerifyEmailRequest.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Backend {

OnboardingArea::OnboardingArea(BackendState& state, RewardArea& rewards) : state_(state), rewards_(rewards) {}

// Defined here because the header only forward-declares the protobuf types that the unique_ptr
// members delete.
OnboardingArea::~OnboardingArea() = default;

void OnboardingArea::Install(BackendRoutes& routes) {
    routes.Answer("/profile/set-review-completed", [this](const BackendRequest&) {
        appReviewed_ = true;
        requests_.emplace_back("review");
        return Reply(google::protobuf::Empty());
    });
    routes.Answer("/profile/request-email-verification", [this](const BackendRequest& request) {
        Api::AddEmailRequest asked;
        request.recorded.ParseBody(asked);
        // A request without an address is refused before anything is stored, so an address asked
        // for earlier still counts and no record is added.
        if (asked.email().empty()) {
            return Error(400, 0, "No e-mail address");
        }
        // Only the latest address can be verified: a new request replaces the one before.
        addressAsked_ = asked.email();
        requests_.emplace_back("email requested");
        return Reply(google::protobuf::Empty());
    });
    routes.Answer("/profile/verify-email-address", [this](const BackendRequest& request) {
        Api::VerifyEmailRequest verify;
        request.recorded.ParseBody(verify);
        // The empty test matters before any address was asked for: an empty e-mail in the request
        // would otherwise equal the empty addressAsked_.
        if (addressAsked_.empty() || verify.email() != addressAsked_ ||
            verify.verification_code() != VerificationCode) {
            requests_.emplace_back("email refused");
            return Error(400, 0, "Wrong verification code");
        }
        // The reward is queued on the first success only. Verifying again still answers success
        // and adds another "email verified" record, but pays nothing.
        if (!emailVerified_) {
            Api::BonusReward reward;
            reward.set_type(Api::email_verification_reward);
            Api::RewardItem& coins = *reward.add_payout();
            coins.set_item_id(Api::Coins);
            coins.set_amount(VerificationRewardCoins);
            rewards_.AddBonusRewardLocked(reward);
        }
        emailVerified_ = true;
        requests_.emplace_back("email verified");
        return Reply(google::protobuf::Empty());
    });
    routes.Complete("/authorization/v2", [this](const BackendRequest&, Net::Testing::ScriptStep& step) {
        Api::AuthorizationResponseV2 reply;
        // Works on a reply that the step already holds. A failed or unreadable log-in, or one
        // without an authorization response, passes through unchanged.
        if (step.reply.status != 200 || !reply.ParseFromString(step.reply.body) ||
            !reply.has_authorization_response()) {
            return;
        }
        Api::AuthorizationResponse& response = *reply.mutable_authorization_response();
        response.set_app_reviewed(appReviewed_);
        response.set_verified_email_added(emailVerified_);
        Api::ClientConfig& configs = *response.mutable_configs();
        // The items are appended, so entries already in the reply's list stay in front of them.
        for (const Api::FeatureUnlockItem& item : featuresUnlock_) {
            *configs.add_features_unlock() = item;
        }
        configs.set_feature_unlock_animation_enabled(featuresUnlockEnabled_);
        // Unset flows leave the reply's own value alone, as do unset booster tutorials and hints
        // below.
        if (waitingFlows_) {
            *configs.mutable_waiting_flows() = *waitingFlows_;
        }
        configs.set_email_verification_enabled(emailVerificationEnabled_);
        if (boosterTutorials_) {
            *configs.mutable_booster_tutorials() = *boosterTutorials_;
        }
        if (hints_) {
            // Only these six fields are overwritten; whatever else the FTUE record carries is
            // kept.
            Api::FTUE& ftue = *configs.mutable_ftue();
            ftue.set_keep_highlighting_numbers(hints_->keepHighlightingNumbers);
            ftue.set_keep_highlighting_powerups(hints_->keepHighlightingPowerups);
            ftue.set_keep_highlighting_two_cards(hints_->keepHighlightingTwoCards);
            ftue.set_highlight_continue_for_rounds(hints_->highlightContinueForRounds);
            ftue.set_highlight_animation_trigger_after_seconds(hints_->highlightAnimationTriggerAfterSeconds);
            ftue.set_free_daub_hint_till_level(hints_->freeDaubHintTillLevel);
        }
        step = Reply(reply);
    });
}

void OnboardingArea::SetFeaturesUnlock(std::vector<Api::FeatureUnlockItem> items, bool enabled) {
    std::lock_guard lock(state_.mutex);
    featuresUnlock_ = std::move(items);
    featuresUnlockEnabled_ = enabled;
}

// An empty optional clears the setting. The copy lives on the heap since the header knows the type
// by name only.
void OnboardingArea::SetWaitingFlows(std::optional<Api::WaitingFlows> flows) {
    std::lock_guard lock(state_.mutex);
    waitingFlows_ = flows ? std::make_unique<Api::WaitingFlows>(*flows) : nullptr;
}

void OnboardingArea::SetEmailVerificationEnabled(bool enabled) {
    std::lock_guard lock(state_.mutex);
    emailVerificationEnabled_ = enabled;
}

void OnboardingArea::SetBoosterTutorials(std::optional<Api::BoosterTutorials> tutorials) {
    std::lock_guard lock(state_.mutex);
    boosterTutorials_ = tutorials ? std::make_unique<Api::BoosterTutorials>(*tutorials) : nullptr;
}

void OnboardingArea::SetHintSettings(std::optional<HintSettings> hints) {
    std::lock_guard lock(state_.mutex);
    hints_ = hints;
}

void OnboardingArea::SetAppReviewed(bool reviewed) {
    std::lock_guard lock(state_.mutex);
    appReviewed_ = reviewed;
}

// Returns a copy made under the lock, so the caller can read it while further requests arrive.
std::vector<std::string> OnboardingArea::OnboardingRequests() const {
    std::lock_guard lock(state_.mutex);
    return requests_;
}

}  // namespace Tovak::Backend
