/*
 * Checks which show is picked from a schedule for a given moment. Each case lists shows as offsets
 * from a fixed time, Schedule turns them into the protobuf message, and the id of the returned
 * show is compared with the expected one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/ShowScheduleConfigExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

struct Show {
    std::string id;
    std::int64_t start;
    std::int64_t end;
};

// Shows are appended in the order given, and that order matters because it settles ties between
// equal starts.
ShowScheduleConfig Schedule(const std::vector<Show>& shows) {
    ShowScheduleConfig schedule;
    for (const Show& show : shows) {
        ShowConfig* config = schedule.add_show_configs();
        config->set_id(show.id);
        config->set_start_time(show.start);
        config->set_end_time(show.end);
    }
    return schedule;
}

TEST(ShowScheduleConfigExtensionsTests,
     ARoomPresentsTheEarliestShowNotEndedAndTheLastListedAmongEqualStarts) {
    constexpr std::int64_t now = 1'700'000'000;
    struct Case {
        std::string name;
        std::vector<Show> shows;
        std::string chosen;
    };
    // In the "early again" case the show starting at now + 10 does not displace the first, but the
    // third, with the same start as the first, does. An empty expected id means that no show is
    // returned, so a listed show must not use an empty id.
    const std::vector<Case> cases = {
        {"the earliest start", {{"b", now + 100, now + 200}, {"a", now - 50, now + 10}}, "a"},
        {"an ended show is skipped", {{"old", now - 100, now - 1}, {"next", now + 60, now + 120}}, "next"},
        {"a show ending exactly now counts",
         {{"ending", now - 100, now}, {"next", now + 60, now + 120}},
         "ending"},
        {"equal starts: the last listed",
         {{"first", now + 60, now + 120}, {"second", now + 60, now + 90}},
         "second"},
        {"a later start after the chosen one is passed over",
         {{"early", now, now + 100}, {"late", now + 10, now + 100}, {"early again", now, now + 50}},
         "early again"},
        {"every show ended", {{"a", now - 100, now - 50}, {"b", now - 10, now - 1}}, ""},
        {"no show", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The schedule stays in a named variable so that it outlives the pointer obtained from it.
        const ShowScheduleConfig schedule = Schedule(c.shows);
        const ShowConfig* show = ShowScheduleConfigExtensions::GetPresentedShow(schedule, now);
        if (c.chosen.empty()) {
            EXPECT_EQ(show, nullptr);
        } else {
            ASSERT_NE(show, nullptr);
            EXPECT_EQ(show->id(), c.chosen);
        }
    }

    // Together with the case of a show ending exactly now, this fixes the limit to the second: the
    // end time is still included, the next second is not.
    const ShowScheduleConfig ending = Schedule({{"ending", now - 100, now}});
    EXPECT_EQ(ShowScheduleConfigExtensions::GetPresentedShow(ending, now + 1), nullptr)
        << "one second after its end the show is skipped";
}

}  // namespace
}  // namespace Tovak::Api
