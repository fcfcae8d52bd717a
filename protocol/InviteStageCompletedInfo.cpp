/*
 * Turns the referral track's goals and an invite count into the stage reached, the next target and
 * the share of the way there. It first keeps one goal per stage, then finds the last goal reached
 * among those, and finally measures progress towards the goal of the following stage.
 */
#include "protocol/InviteStageCompletedInfo.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

// The share of the way from `from` to `to` that `value` has come, within 0 and 1; 0 when the span
// is not positive.
float Share(std::int64_t value, std::int64_t from, std::int64_t to) {
    // This also keeps the division below from dividing by zero.
    if (to <= from) {
        return 0.0F;
    }
    const double share = static_cast<double>(value - from) / static_cast<double>(to - from);
    return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

}  // namespace

InviteStageCompletedInfo InviteStageCompletedInfo::GetInviteProgress(
    const google::protobuf::RepeatedPtrField<ReferralTrackGoalInfo>& goals, int progress) {
    constexpr int StageCount = ReferralTrackGoalStage_ARRAYSIZE;
    // The goal of each stage, the first one listed; none where the track lacks the stage.
    std::array<const ReferralTrackGoalInfo*, StageCount> byStage{};
    for (const ReferralTrackGoalInfo& goal : goals) {
        const int stage = goal.goal_stage();
        // The validity test must come first, as it guards the array index.
        if (ReferralTrackGoalStage_IsValid(stage) && byStage[static_cast<std::size_t>(stage)] == nullptr) {
            byStage[static_cast<std::size_t>(stage)] = &goal;
        }
    }

    InviteStageCompletedInfo info;
    info.CurrentValue = progress;

    // Listed order decides between goals of equal target.
    const ReferralTrackGoalInfo* reached = nullptr;
    const ReferralTrackGoalInfo* smallest = nullptr;
    for (const ReferralTrackGoalInfo& goal : goals) {
        // Comparing addresses skips later goals of a repeated stage, so both passes work on the
        // same goals.
        if (!ReferralTrackGoalStage_IsValid(goal.goal_stage()) ||
            byStage[static_cast<std::size_t>(goal.goal_stage())] != &goal) {
            continue;
        }
        const int target = goal.goal_target_invites_value();
        // The strict comparison keeps the first of equal targets.
        if (target <= progress && (reached == nullptr || target > reached->goal_target_invites_value())) {
            reached = &goal;
        }
        if (smallest == nullptr || target < smallest->goal_target_invites_value()) {
            smallest = &goal;
        }
    }
    const ReferralTrackGoalInfo* majorGoal = byStage[major];
    // Past its target the major goal wins even over a reached goal with a larger target.
    if (majorGoal != nullptr && progress > majorGoal->goal_target_invites_value()) {
        reached = majorGoal;
    }

    if (reached == nullptr) {
        // With no usable goal, target and share stay 0.
        if (smallest != nullptr) {
            info.GoalTargetValue = smallest->goal_target_invites_value();
            info.CurrentStageProgress = Share(progress, 0, info.GoalTargetValue);
        }
        return info;
    }
    const int stage = reached->goal_stage();
    // Derived from the stage's number, not from counting goals, so a gap in the track still counts
    // as completed.
    info.StageCompleted = stage + 1;
    const ReferralTrackGoalInfo* next =
        stage + 1 < StageCount ? byStage[static_cast<std::size_t>(stage + 1)] : nullptr;
    if (next == nullptr) {
        info.GoalTargetValue = reached->goal_target_invites_value();
        return info;
    }
    info.GoalTargetValue = next->goal_target_invites_value();
    // With targets 1, 5, 10 and 20 for stages 0 to 3, 7 invites reach stage 1: StageCompleted is
    // 2, the target 10 and the share (7 - 5) / (10 - 5) = 0.4.
    info.CurrentStageProgress =
        Share(progress, reached->goal_target_invites_value(), next->goal_target_invites_value());
    return info;
}

}  // namespace Tovak::Api
