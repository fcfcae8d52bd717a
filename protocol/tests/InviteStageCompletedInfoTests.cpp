/*
 * Runs InviteStageCompletedInfo::GetInviteProgress over tables of goal tracks. Track turns stage
 * and target pairs into the protobuf list, and Check compares each field of the answer with the
 * expected row. One table has well-formed tracks, the other gaps, repeats, falling targets and
 * extreme numbers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "protocol/InviteStageCompletedInfo.h"
#include "protocol/api.pb.h"

namespace Tovak::Api {
namespace {

using Goals = google::protobuf::RepeatedPtrField<ReferralTrackGoalInfo>;

// Goals as (stage, target) pairs, in the listed order.
Goals Track(const std::vector<std::pair<int, int>>& goals) {
    Goals track;
    for (const auto& [stage, target] : goals) {
        ReferralTrackGoalInfo* goal = track.Add();
        // The cast admits numbers the enumeration does not name, which the 9 in a later case
        // relies on.
        goal->set_goal_stage(static_cast<ReferralTrackGoalStage>(stage));
        goal->set_goal_target_invites_value(target);
    }
    return track;
}

// The completed stage is counted from 1, so 0 means no goal was reached and 4 that the major goal
// was. The progress is a share of the span to the next goal, and the target is that goal's, or the
// last one's when none follows.
struct Expected {
    int stageCompleted;
    float progress;
    int goalTarget;
};

struct Case {
    std::string name;
    std::vector<std::pair<int, int>> goals;
    int progress;
    Expected expected;
};

void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InviteStageCompletedInfo info =
            InviteStageCompletedInfo::GetInviteProgress(Track(c.goals), c.progress);
        EXPECT_EQ(info.StageCompleted, c.expected.stageCompleted);
        EXPECT_FLOAT_EQ(info.CurrentStageProgress, c.expected.progress);
        EXPECT_EQ(info.GoalTargetValue, c.expected.goalTarget);
        // The progress comes back as given, even a negative one such as -4.
        EXPECT_EQ(info.CurrentValue, c.progress);
        // Progress counts as soon as a goal is reached or a share is above zero, so 1 of 1 counts
        // although its share is 0.
        EXPECT_EQ(info.HasAnyProgress(), c.expected.stageCompleted >= 1 || c.expected.progress > 0.0F);
    }
}

const std::vector<std::pair<int, int>> Targets1_3_5_10 = {{mini_0, 1}, {mini_1, 3}, {mini_2, 5}, {major, 10}};

// With targets 3 and 5, a progress of 4 gives (4 - 3) / (5 - 3) = 0.5. Before the first goal the
// span starts at 0, so 2 of 3 gives two thirds. Stages decide the order, not the position in the
// list.
TEST(InviteStageCompletedInfoTests, AWellFormedTrackGivesTheReachedGoalsAndTheShareOfTheNext) {
    Check({
        {"no invite yet", Targets1_3_5_10, 0, {0, 0.0F, 1}},
        {"the first goal reached", Targets1_3_5_10, 1, {1, 0.0F, 3}},
        {"half the way from the second goal to the third", Targets1_3_5_10, 4, {2, 0.5F, 5}},
        {"the major goal reached", Targets1_3_5_10, 10, {4, 0.0F, 10}},
        {"past the major goal", Targets1_3_5_10, 12, {4, 0.0F, 10}},
        {"no goal reached with a lowest target of 3",
         {{mini_0, 3}, {mini_1, 6}, {mini_2, 9}, {major, 12}},
         0,
         {0, 0.0F, 3}},
        {"two thirds of the way to a first goal of 3",
         {{mini_0, 3}, {mini_1, 6}, {mini_2, 9}, {major, 12}},
         2,
         {0, 2.0F / 3.0F, 3}},
        {"goals listed out of stage order",
         {{major, 10}, {mini_2, 5}, {mini_0, 1}, {mini_1, 3}},
         4,
         {2, 0.5F, 5}},
    });
}

// Without the second stage the walk ends after the first, and the target stays 1. In the last case
// the share is 2147483648 / 4294967295, about 0.5; both differences exceed an int, so they have to
// be taken in a wider type.
TEST(InviteStageCompletedInfoTests, ABrokenTrackOrProgressStillGivesASoundAnswer) {
    Check({
        {"no goals", {}, 3, {0, 0.0F, 0}},
        {"a negative progress", Targets1_3_5_10, -4, {0, 0.0F, 1}},
        {"the next stage missing ends the track", {{mini_0, 1}, {mini_2, 5}, {major, 10}}, 2, {1, 0.0F, 1}},
        {"of a repeated stage the first counts", {{mini_0, 1}, {mini_0, 7}, {mini_1, 3}}, 2, {1, 0.5F, 3}},
        {"a stage that the enumeration does not name is ignored",
         {{mini_0, 1}, {9, 2}, {mini_1, 3}},
         2,
         {1, 0.5F, 3}},
        {"equal targets: the first listed is reached and the span is empty",
         {{mini_0, 1}, {mini_1, 3}, {mini_2, 3}, {major, 10}},
         3,
         {2, 0.0F, 3}},
        {"a target that falls after the reached goal gives no share",
         {{mini_0, 5}, {mini_1, 2}},
         6,
         {1, 0.0F, 2}},
        {"a first target of 0 is reached at once", {{mini_0, 0}, {mini_1, 4}}, 0, {1, 0.0F, 4}},
        {"a negative first target with a lower progress", {{mini_0, -2}, {mini_1, 4}}, -5, {0, 0.0F, -2}},
        {"passing the major goal reaches it even below a larger target",
         {{mini_2, 11}, {major, 10}},
         11,
         {4, 0.0F, 10}},
        {"no overflow at the ends of the range",
         {{mini_0, INT_MIN}, {mini_1, INT_MAX}},
         0,
         {1, 0.5F, INT_MAX}},
    });
}

}  // namespace
}  // namespace Tovak::Api
