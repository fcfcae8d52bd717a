// The pieces the feature events' areas share: the event's time on the area's clock, and its line in the
// events' status answer.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "backend/BackendRoutes.h"
#include "backend/areas/FeatureEvent.h"
#include "protocol/api/EventsStatusResponse.pb.h"

namespace Tovak::Backend {
namespace {

using Net::Testing::RecordedRequest;
using Net::Testing::ScriptedReply;
using Net::Testing::ScriptStep;

// 2026-01-01T00:00:00Z.
constexpr std::int64_t NewYear = 1767225600;

// An event runs from its start up to, not including, its end; stopped, it ended a second before.
TEST(FeatureEventTest, AnEventRunsUntilItsEndOnTheAreasClock) {
    std::int64_t now = NewYear;
    FeatureEventTime time;
    time.SetClock([&now] { return now; });
    EXPECT_FALSE(time.Running()) << "never started";

    time.RunFor(3600);
    EXPECT_TRUE(time.Running());
    EXPECT_EQ(time.EndText(), "2026-01-01T01:00:00.000Z");
    now += 3599;
    EXPECT_TRUE(time.Running());
    now += 1;
    EXPECT_FALSE(time.Running()) << "at its end";

    now = NewYear + 10;
    time.RunFor(60);
    time.Stop();
    EXPECT_FALSE(time.Running());
    EXPECT_EQ(time.EndText(), "2026-01-01T00:00:09.000Z");
}

// Only a 200 whose body reads is handed to the area, and completed only when the area has an event to tell;
// the other events' lines stay in it.
TEST(FeatureEventTest, TheStatusAnswerIsCompletedOnlyWhenItReadsAndAnEventRuns) {
    Api::EventsStatusResponse served;
    served.mutable_golden_ball_event_status()->set_event_id("gb-1");
    const std::string readable = served.SerializeAsString();
    const struct {
        const char* name;
        int status;
        std::string body;
        bool hasEvent;
        bool asked;
    } cases[] = {
        {"an event", 200, readable, true, true},
        {"no event", 200, readable, false, true},
        {"a failed answer", 500, readable, true, false},
        // Field 1 said to be five bytes long, with two.
        {"an unreadable body", 200,
         std::string("\x0a\x05"
                     "ab"),
         true, false},
    };
    for (const auto& one : cases) {
        BackendRoutes routes;
        routes.Answer("/events/status-and-balances", [&one](const BackendRequest&) {
            return ScriptStep::Answer(ScriptedReply{one.status, "application/protobuf", one.body});
        });
        int asked = 0;
        CompleteEventsStatus(routes, [&](Api::EventsStatusResponse& reply) {
            ++asked;
            if (one.hasEvent) {
                reply.mutable_pull_tab_event_status()->set_event_id("pt-1");
            }
            return one.hasEvent;
        });
        RecordedRequest request;
        request.target = "/events/status-and-balances";
        const std::optional<ScriptStep> step = routes.Dispatch(request);
        ASSERT_TRUE(step.has_value()) << one.name;
        EXPECT_EQ(step->reply.status, one.status) << one.name;
        EXPECT_EQ(asked, one.asked ? 1 : 0) << one.name;
        if (!one.asked || !one.hasEvent) {
            EXPECT_EQ(step->reply.body, one.body) << one.name;
            continue;
        }
        Api::EventsStatusResponse reply;
        ASSERT_TRUE(reply.ParseFromString(step->reply.body)) << one.name;
        EXPECT_EQ(reply.pull_tab_event_status().event_id(), "pt-1");
        EXPECT_EQ(reply.golden_ball_event_status().event_id(), "gb-1");
    }
}

}  // namespace
}  // namespace Tovak::Backend
