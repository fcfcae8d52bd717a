/*
 * Checks three service mocks, mainly through the way their streams end. FailureOf subscribes,
 * disposes straight away and returns the error, so a stream has to answer during the subscription.
 * A null result means a normal answer, and a stream that does nothing fails the test inside the
 * helper. The event test also relies on the driver's clock, which it leaves standing.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "mocks/MockEventService.h"
#include "mocks/MockFacebookService.h"
#include "mocks/MockSupportService.h"
#include "mocks/NotSupportedException.h"
#include "platform/core/TestDriver.h"
#include "platform/tasks/Task.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Mock {
namespace {

// The error a stream ends with; none when it gave a value or completed.
template <class T>
std::exception_ptr FailureOf(const Rx::Observable<T>& stream) {
    // Three outcomes are told apart: a value or a completion sets the flag, an error fills the
    // pointer, and silence leaves both untouched.
    std::exception_ptr failure;
    bool answered = false;
    stream
        .Subscribe([&](const T&) { answered = true; }, [&](std::exception_ptr error) { failure = error; },
                   [&] { answered = true; })
        .Dispose();
    // Without this check a silent stream would return null and pass for a successful one.
    EXPECT_TRUE(answered || failure != nullptr) << "the stream gave nothing at all";
    return failure;
}

TEST(MockFacebookServiceTest, IsUnavailableAndItsStreamsFailAsNotSupportedInsteadOfStayingEmpty) {
    MockFacebookService facebook;
    EXPECT_FALSE(facebook.IsFacebookAvailableOnAPlatform());
    EXPECT_FALSE(facebook.IsLoggedIn());
    EXPECT_FALSE(facebook.HasFriendsPermission());
    EXPECT_TRUE(facebook.UserId().empty());
    EXPECT_TRUE(facebook.UserProfileUrl().empty());
    // The streams are subscribed to while the list is being built, so all six have ended before
    // the first is examined.
    for (const std::exception_ptr& failure :
         {FailureOf(facebook.LoadImage("/1/picture?type=large")), FailureOf(facebook.GetUserName("1")),
          FailureOf(facebook.LogInWithReadPermissions()), FailureOf(facebook.RefreshCurrentAccessToken()),
          FailureOf(facebook.UpdateMyProfile()), FailureOf(facebook.CheckPermissions())}) {
        // Must come before the rethrow below, since rethrowing a null exception pointer is
        // undefined behaviour.
        ASSERT_NE(failure, nullptr);
        EXPECT_THROW(std::rethrow_exception(failure), NotSupportedException);
    }
    EXPECT_FALSE(facebook.AccessToken().has_value());
    // Activation is the exception among the streams here: it answers without an error.
    EXPECT_EQ(FailureOf(facebook.ActivateFacebook()), nullptr);
    facebook.SetForceFacebookLogInScheduled(true);
    EXPECT_TRUE(facebook.IsForceFacebookLogInScheduled());
}

TEST(MockSupportServiceTest, AGiftCardTicketIsCompleteAtOnce) {
    MockSupportService support;
    Tasks::Task<> ticket = support.OpenGiftCardTicket();
    // The task is checked without a loop to run it, so it must already be complete when the call
    // returns.
    EXPECT_TRUE(ticket.IsCompletedSuccessfully());
    support.OpenSupport();
    support.OpenHelpCenter();
}

TEST(MockEventServiceTest, HoldsTwoCannedStagedEventsThatNothingAdvancesOrRemoves) {
    Core::TestDriver driver;
    MockEventService events;
    // Read before Initialize, and the driver is not run in between, so the events' times can be
    // compared exactly instead of within a tolerance.
    const Core::DateTime start = driver.Clock().UtcNow();
    events.Initialize();
    const std::vector<Api::TovakEvent> held = events.GetActiveEvents();
    // Stops the test on any other count, because the loop below uses the same index for the table
    // of two expected events.
    ASSERT_EQ(held.size(), 2u);
    struct Expected {
        const char* id;
        Core::TimeSpan lasting;
    };
    const Expected expected[] = {{"EventId-2", Core::TimeSpan::FromMinutes(1)},
                                 {"EventId-3", Core::TimeSpan::FromDays(1)}};
    for (std::size_t index = 0; index < held.size(); ++index) {
        const Api::TovakEvent& event = held[index];
        SCOPED_TRACE(expected[index].id);
        EXPECT_EQ(event.event_id(), expected[index].id);
        EXPECT_EQ(event.event_type(), Api::staged_event);
        EXPECT_EQ(event.start_time(), start.ToIsoString());
        // The end is reckoned from the common start: one minute later for the first event and one
        // day later for the second.
        EXPECT_EQ(event.end_time(), (start + expected[index].lasting).ToIsoString());
        const Api::StagedEventData& staged = event.staged_data();
        EXPECT_EQ(staged.stage_number(), 1);
        EXPECT_EQ(staged.event_data().task(), Api::purchase_card);
        EXPECT_EQ(staged.event_data().target_count(), 2);
        EXPECT_EQ(staged.event_data().collected_count(), 0);
        ASSERT_EQ(staged.event_data().payout_size(), 1);
        EXPECT_EQ(staged.event_data().payout(0).item_id(), Api::BingoCredits);
        EXPECT_EQ(staged.event_data().payout(0).amount(), 10);
    }
    // Names an event that is held, so the unchanged count of 2 shows that removal has no effect.
    events.RemoveEvent("EventId-2");
    // Matches the task and type of purchase both events ask for, yet the collected count checked
    // below stays 0.
    events.TrackPlayerEvent(Api::purchase_card);
    EXPECT_EQ(events.GetActiveEvents().size(), 2u);
    EXPECT_EQ(events.GetActiveEvents()[0].staged_data().event_data().collected_count(), 0);
    EXPECT_FALSE(events.GetActiveEvent("EventId-9").has_value());
    // The copy taken before the removal and tracking calls serves as the reference here.
    EXPECT_EQ(events.GetActiveEvent("EventId-3")->end_time(), held[1].end_time());
    EXPECT_FALSE(events.AreAllResourcesLoaded("EventId-3"));
    EXPECT_EQ(events.GetPendingEventRewardsCount("EventId-3"), 0);
    // A stage asked for is an empty record, at once.
    int stages = 0;
    // The sum encodes both number and content: one empty stage gives 1, one with event data gives
    // 10, and two empty ones give 2.
    events.GetEventDataForStage("EventId-3", 2)
        .Subscribe([&](const Api::StagedEventData& stage) { stages += stage.has_event_data() ? 10 : 1; })
        .Dispose();
    EXPECT_EQ(stages, 1);
    for (const Rx::Observable<Rx::Unit>& stream :
         {events.RefreshActiveEvents(), events.ShowActiveEvents(), events.ShowEventPopup("EventId-2"),
          events.ShowAllNeededEventPopUps()}) {
        EXPECT_EQ(FailureOf(stream), nullptr);
    }
    events.Dispose();
}

}  // namespace
}  // namespace Tovak::Mock
