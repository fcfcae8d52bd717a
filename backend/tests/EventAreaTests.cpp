// The timed events' endpoints of the local back end over HTTPS, as the client's transport reaches them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/areas/EventArea.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api.pb.h"
#include "protocol/common.pb.h"

namespace Tovak::Backend {
namespace {

class EventAreaTest : public ::testing::Test {
protected:
    EventAreaTest() {
        std::vector<Api::TovakEvent> events(2);
        events[0].set_event_id("e-1");
        events[0].set_event_type(Api::basic_event);
        events[0].mutable_basic_event_data()->set_target_count(5);
        events[1].set_event_id("e-2");
        events[1].set_event_type(Api::staged_event);
        events[1].mutable_staged_data()->mutable_event_data()->set_target_count(8);
        backend.Area<EventArea>().SetEvents(events);
    }

    Net::HttpTransferOutcome Get(const std::string& path) {
        return Testing::GetFrom(driver, transport, backend, path);
    }
    std::vector<std::string> Ids(const std::string& path) {
        const Net::HttpTransferOutcome outcome = Get(path);
        EXPECT_EQ(outcome.statusCode, 200) << path;
        Api::EventsResponse reply;
        EXPECT_TRUE(Api::Parse(outcome.body, reply));
        std::vector<std::string> ids;
        for (const Api::TovakEvent& event : reply.events()) {
            ids.push_back(event.event_id());
        }
        return ids;
    }

    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
};

TEST_F(EventAreaTest, TheEventsAreListedAllOrOneByOneAndAStageCarriesTheEventsTask) {
    EXPECT_EQ(Ids("events/"), (std::vector<std::string>{"e-1", "e-2"}));
    EXPECT_EQ(Ids("events/e-2"), std::vector<std::string>{"e-2"});
    EXPECT_EQ(Ids("events/gone"), std::vector<std::string>{});
    // The events' other endpoints keep their own answers.
    EXPECT_EQ(Get("events/status-and-balances").statusCode, 200);

    Api::SingleStageEventRequest asked;
    asked.set_event_id("e-2");
    asked.set_stage_number(3);
    const Net::HttpTransferOutcome outcome =
        Testing::PostTo(driver, transport, backend, "events/get-single-stage", asked.SerializeAsString());
    ASSERT_EQ(outcome.statusCode, 200);
    Api::SingleStageEventResponse stage;
    ASSERT_TRUE(Api::Parse(outcome.body, stage));
    EXPECT_EQ(stage.staged_data().stage_number(), 3);
    EXPECT_EQ(stage.staged_data().event_data().target_count(), 8);
    EXPECT_EQ(backend.Area<EventArea>().Requests(),
              (std::vector<std::string>{"/events/", "/events/e-2", "/events/gone",
                                        "/events/get-single-stage e-2 3"}));
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tovak::Backend
