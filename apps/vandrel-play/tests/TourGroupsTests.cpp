// The tour's groups of stops and the stops a run may be given (--stops).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "apps/vandrel-play/PlayTour.h"

namespace Tovak::Play {
namespace {

using Groups = std::vector<std::vector<std::string>>;

// Flattens TourGroups() group by group and hands the whole list to ChooseTourStops, so the two
// must agree: asking for every stop gives back the same groups, in the same order, with no error.
TEST(TourGroupsTest, EveryStopIsInOneGroupAndAllOfThemRunAsTheGroups) {
    const Groups groups = TourGroups();
    ASSERT_GE(groups.size(), 2u);
    std::vector<std::string> all;
    std::set<std::string> seen;
    for (const std::vector<std::string>& group : groups) {
        ASSERT_FALSE(group.empty());
        for (const std::string& stop : group) {
            // The second member of insert's result is false for a stop already seen, so a stop
            // listed twice within one group fails here too.
            EXPECT_TRUE(seen.insert(stop).second) << stop << " is in two groups";
            all.push_back(stop);
        }
    }
    const ChosenStops chosen = ChooseTourStops(all);
    EXPECT_EQ(chosen.error, "");
    EXPECT_EQ(chosen.groups, groups);
}

TEST(TourGroupsTest, TheStopsAskedForRunInTheirGroupsOrAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> asked;
        Groups groups;
        std::string error;
    };
    // The answer follows the tour's order, not the caller's: store, tutorial, lobby comes back as
    // tutorial, lobby, store. A refusal leaves no groups at all, so tutorial with nowhere does not
    // run tutorial alone.
    const std::vector<Case> cases{
        {{"store", "tutorial", "lobby"}, {{"tutorial", "lobby", "store"}}, ""},
        {{"tutorial"}, {{"tutorial"}}, ""},
        {{"room", "guided-round"}, {{"room", "guided-round"}}, ""},
        {{"tutorial", "room"}, {{"tutorial"}, {"room"}}, ""},
        {{"guided-round"}, {}, "the stop guided-round goes on from room: ask for it too"},
        {{"tutorial", "store"}, {}, "the stop store goes on from lobby: ask for it too"},
        {{"tutorial", "nowhere"}, {}, "the tour has no stop nowhere"},
    };
    for (const Case& one : cases) {
        const ChosenStops chosen = ChooseTourStops(one.asked);
        // front() names the case in a failure, so every row needs at least one stop.
        EXPECT_EQ(chosen.groups, one.groups) << one.asked.front();
        EXPECT_EQ(chosen.error, one.error) << one.asked.front();
    }
}

}  // namespace
}  // namespace Tovak::Play
