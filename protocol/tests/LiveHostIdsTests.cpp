/*
 * Checks the two operations on a live host id, which may join several ids with ampersands: Split
 * cuts the text into its ids, and IsFollowed compares those ids with a followed list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/LiveHostIds.h"

namespace Tovak::Api {
namespace {

TEST(LiveHostIdsTests, ALiveHostIdSplitsAtEveryAmpersandInOrder) {
    struct Case {
        std::string text;
        std::vector<std::string> ids;
    };
    // Empty pieces are kept, so n ampersands give n + 1 ids: "a&" gives "a" and "", and the empty
    // text gives one empty id.
    const std::vector<Case> cases = {
        {"host-1", {"host-1"}},     {"anna&ben", {"anna", "ben"}},
        {"a&b&c", {"a", "b", "c"}}, {"a&&b", {"a", "", "b"}},
        {"a&", {"a", ""}},          {"", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LiveHostIds::Split(c.text), c.ids);
    }
}

TEST(LiveHostIdsTests, TheLiveHostIsFollowedWhenEveryOneOfItsIdsIs) {
    struct Case {
        std::string name;
        std::string liveHost;
        std::vector<std::string> followed;
        bool isFollowed;
    };
    // The last row is a special case: Split turns "" into one empty id, which the followed list
    // does contain, yet the answer has to be false.
    const std::vector<Case> cases = {
        {"one id followed", "anna", {"ben", "anna"}, true},
        {"one id not followed", "anna", {"ben"}, false},
        {"both ids followed", "anna&ben", {"ben", "cleo", "anna"}, true},
        {"one of two ids missing", "anna&ben", {"anna"}, false},
        {"an empty followed list", "anna", {}, false},
        {"an id is matched whole", "ann", {"anna"}, false},
        {"an empty live host id", "", {""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LiveHostIds::IsFollowed(c.liveHost, c.followed), c.isFollowed);
    }
}

}  // namespace
}  // namespace Tovak::Api
