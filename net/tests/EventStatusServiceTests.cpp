/*
 * Checks how the event status is fetched, shared and held. Calls made while a request is out join
 * that request, and a successful reply then answers further calls for five seconds. A failure is
 * not held, and a request that nobody waits for any more is cancelled. The fake session records
 * the requests and answers from queued replies, or by itself when none is queued, and the fixture
 * collects the balance from each change event.
 */
#include <gtest/gtest.h>

#include <google/protobuf/message.h>

#include "net/EventStatusService.h"
#include "net/testing/FakeApplicationApiService.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/Subject.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/EventsStatusResponse.pb.h"

namespace Tovak::Net::Testing {
namespace {

using Core::TimeSpan;
using Message = std::shared_ptr<google::protobuf::Message>;
using Rx::Testing::Recorder;

class EventStatusServiceTest : public ::testing::Test {
protected:
    // The handler is connected before any request is made, so balances holds every change the
    // service raises in a test.
    EventStatusServiceTest() {
        service.Init(session);
        service.Initialize();
        statusChanged = service.EventStatusChanged().Connect([this](const Api::EventsStatusResponse& status) {
            balances.push_back(status.partners_event_status().tokens_balance());
        });
    }
    ~EventStatusServiceTest() override { service.Dispose(); }

    // The next request answers when the test says so.
    Rx::Subject<Message> QueueReply() {
        // The session gets a copy, but both copies stand for the same subject: what the test emits
        // on the returned one reaches the service.
        Rx::Subject<Message> reply;
        session->replies.push_back(reply);
        return reply;
    }
    static Message Status(int balance) {
        auto status = std::make_shared<Api::EventsStatusResponse>();
        status->mutable_partners_event_status()->set_tokens_balance(balance);
        return status;
    }

    // Declared first and so destroyed last, after the service that runs on its clock.
    Core::TestDriver driver;
    std::shared_ptr<FakeApplicationApiService> session = std::make_shared<FakeApplicationApiService>();
    EventStatusService service;
    Core::EventConnection statusChanged;
    std::vector<int> balances;
    Rx::CompositeDisposable subscriptions;
};

TEST_F(EventStatusServiceTest, TwoCallersShareOneRequest) {
    auto reply = QueueReply();
    Recorder<Rx::Unit> first;
    Recorder<Rx::Unit> second;
    first.Watch(service.UpdateEventStatus()).AddTo(subscriptions);
    second.Watch(service.UpdateEventStatus()).AddTo(subscriptions);
    // One reply completes both callers, and the change event is raised once, not once for each
    // caller.
    reply.EmitAndComplete(Status(3));

    EXPECT_EQ(session->requests.size(), 1u);
    EXPECT_EQ(session->requests[0].path, "events/status-and-balances");
    EXPECT_EQ(first.values.size(), 1u);
    EXPECT_EQ(second.values.size(), 1u);
    EXPECT_EQ(balances, std::vector<int>{3});
    ASSERT_NE(service.EventStatus(), nullptr);
    EXPECT_EQ(service.EventStatus()->partners_event_status().tokens_balance(), 3);
}

TEST_F(EventStatusServiceTest, ASuccessfulReplyHoldsForFiveSecondsOfUnscaledTime) {
    struct Case {
        double after;
        std::size_t requests;
    };
    // The two cases sit on either side of the limit: at 4.9 s the held reply answers, while at
    // exactly 5.0 s it has expired and a second request goes out.
    for (const Case& item : {Case{4.9, 1}, Case{5.0, 2}}) {
        // A new service for each case, so that the reply held in the first can't answer the
        // second.
        EventStatusService fresh;
        fresh.Init(session);
        session->requests.clear();
        Recorder<Rx::Unit> calls;
        calls.Watch(fresh.UpdateEventStatus()).AddTo(subscriptions);
        // With the time scale at zero, scaled time stands still; only a hold measured in unscaled
        // time can run out.
        driver.Loop().SetTimeScale(0);
        driver.RunFor(TimeSpan::FromSeconds(item.after));
        calls.Watch(fresh.UpdateEventStatus()).AddTo(subscriptions);
        EXPECT_EQ(session->requests.size(), item.requests) << item.after;
        // A call answered from the held reply also gives its caller a value, so there are two
        // values even when one request was sent.
        EXPECT_EQ(calls.values.size(), 2u) << item.after;
        driver.Loop().SetTimeScale(1);
    }
}

TEST_F(EventStatusServiceTest, AFailureLeavesTheCacheAndTheNextCallAsksAtOnce) {
    auto failing = QueueReply();
    Recorder<Rx::Unit> call;
    call.Watch(service.UpdateEventStatus()).AddTo(subscriptions);
    failing.OnError(std::make_exception_ptr(std::runtime_error("down")));
    EXPECT_EQ(call.errors.size(), 1u);
    EXPECT_EQ(service.EventStatus(), nullptr);
    EXPECT_TRUE(balances.empty());

    // The clock hasn't moved since the failure, so the second request shows that errors start no
    // five-second hold. No reply is queued for it; the fake answers by itself.
    call.Watch(service.UpdateEventStatus()).AddTo(subscriptions);
    EXPECT_EQ(session->requests.size(), 2u);
    EXPECT_EQ(call.values.size(), 1u);
}

TEST_F(EventStatusServiceTest, TheRequestIsCancelledWhenEveryCallerLeaves) {
    auto reply = QueueReply();
    Recorder<Rx::Unit> call;
    // Kept apart from the fixture's subscriptions, so that the only caller can leave in the middle
    // of the request.
    auto subscription = call.Watch(service.UpdateEventStatus());
    subscription.Dispose();
    // With its last caller gone, the service must have let go of the session's reply as well.
    EXPECT_FALSE(reply.HasObservers());
    // Nothing is in flight any more: the next call asks again.
    call.Watch(service.UpdateEventStatus()).AddTo(subscriptions);
    EXPECT_EQ(session->requests.size(), 2u);
}

}  // namespace
}  // namespace Tovak::Net::Testing
