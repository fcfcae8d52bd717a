// The sums over one collab.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "partners/PartnersUtils.h"
#include "protocol/common/PartnersCollab.pb.h"

namespace Tovak::Application {
namespace {

// Both players' points are added and compared with the last milestone: 150 + 149 = 299 misses 300
// by one, 150 + 150 reaches it. Without milestones there is nothing to reach, so even 1000 points
// do not complete. The last row expects the sum to stop at INT_MAX instead of wrapping to a
// negative total.
TEST(PartnersUtilsTest, ACollabIsCompleteOnceBothPlayersTogetherReachTheLastMilestone) {
    struct Case {
        const char* name;
        int own;
        int partner;
        std::vector<int> milestones;
        int total;
        bool completed;
    };
    const std::vector<Case> cases{
        {"below the last", 150, 149, {100, 300}, 299, false},
        {"exactly the last", 150, 150, {100, 300}, 300, true},
        {"past the last", 400, 0, {100, 300}, 400, true},
        {"no milestones", 500, 500, {}, 1000, false},
        {"counts that overflow stay at the largest", INT_MAX, 10, {100}, INT_MAX, true},
    };
    for (const Case& one : cases) {
        // The expectations below do not stop the loop, so the trace tells which row failed.
        SCOPED_TRACE(one.name);
        Api::PartnersCollab collab;
        collab.set_collected_points(one.own);
        collab.set_partner_collected_points(one.partner);
        for (int points : one.milestones) {
            collab.add_milestones()->set_required_points(points);
        }
        EXPECT_EQ(PartnersUtils::TotalPointsCollected(collab), one.total);
        EXPECT_EQ(PartnersUtils::IsCompleted(collab), one.completed);
    }
}

}  // namespace
}  // namespace Tovak::Application
