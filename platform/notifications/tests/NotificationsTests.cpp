/*
 * These tests drive scheduled notifications frame by frame through a TestDriver, whose Step moves
 * the clock, and check what was shown, in which order and how often. With no desktop notifier, a
 * due notification becomes a console line starting with NotShownPrefix, so the console serves as
 * the record. ScriptedNotifier takes the place of the desktop in the test that covers both its
 * answers, success and failure. One test talks to the real libnotify and skips itself when the
 * session cannot serve it; the last covers the fake that other tests can use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"
#include "platform/core/TimeZone.h"
#include "platform/core/testing/ScopedEnvironment.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/notifications/testing/FakeLocalNotifications.h"
#include "platform/notifications/LibnotifyNotifier.h"
#include "platform/notifications/LocalNotifications.h"

namespace Tovak::Notifications {
namespace {

using Core::ConsoleCapture;
using Core::TestDriver;
using Core::TimeSpan;

// Only the id and title vary between tests. The fixed body is repeated in the expected texts of
// the desktop notifier test, so the two must change together.
LocalNotificationRequest Request(int id, std::string title) {
    return {id, std::move(title), "Come back for your bonus", "local_notifications"};
}

int NotShownCount(const ConsoleCapture& console) {
    int count = 0;
    for (const auto& line : console.Lines()) {
        // rfind with position 0 can match only at the start of the line, which makes this a prefix
        // test that doesn't search the rest of the text.
        count += line.text.rfind(LocalNotifications::NotShownPrefix, 0) == 0 ? 1 : 0;
    }
    return count;
}

// A desktop notifier that answers at once (on the main thread, in the next frame) as told.
class ScriptedNotifier final : public IDesktopNotifier {
public:
    // The list is held by reference and several notifiers may share it, so it must outlive them
    // all.
    explicit ScriptedNotifier(std::vector<std::string>& shown, std::string error)
        : shown_(shown), error_(std::move(error)) {}
    void Show(std::string_view title, std::string_view body, Core::LivenessToken owner,
              ResultCallback onResult) override {
        // The request is recorded during the call and only the answer waits. A test can therefore
        // see that something was shown one frame before it learns the outcome.
        shown_.push_back(std::string(title) + " / " + std::string(body));
        // The error text is copied into the posted function, so the answer doesn't reach back into
        // this notifier when it runs.
        Core::PostToMainThread(std::move(owner),
                               [onResult = std::move(onResult), error = error_] { onResult(error); });
    }

private:
    std::vector<std::string>& shown_;
    std::string error_;
};

TEST(NotificationsTests, ANotificationIsShownInTheFrameItsLocalTimeComes) {
    TestDriver driver;
    ConsoleCapture console;
    // The null notifier sends each due notification to the console instead of the desktop.
    LocalNotifications notifications(driver.Loop(), nullptr);
    // A delay must be greater than zero: both zero and a negative one are refused with false, and
    // neither leaves a schedule behind, as the count of one line at the end confirms.
    EXPECT_FALSE(notifications.ScheduleAfter(Request(1, "Never"), TimeSpan()));
    EXPECT_FALSE(notifications.ScheduleAfter(Request(1, "Never"), TimeSpan::FromSeconds(-1)));
    EXPECT_TRUE(notifications.ScheduleAfter(Request(7, "Daily bonus"), TimeSpan::FromSeconds(3)));

    // 2.9 seconds is just short of the 3 second delay; the next step brings the total to 3.1, so
    // the notification has to appear in that very frame.
    driver.Step(TimeSpan::FromSeconds(2.9));
    EXPECT_EQ(NotShownCount(console), 0);
    driver.Step(TimeSpan::FromSeconds(0.2));
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Log, "Notification (not shown): Daily bonus"));
    EXPECT_EQ(notifications.ScheduledCount(), 0u);
    // A long further step shows that a notification that has fired is gone from the schedule and
    // does not repeat.
    driver.Step(TimeSpan::FromSeconds(10));
    EXPECT_EQ(NotShownCount(console), 1) << "shown once";
}

TEST(NotificationsTests, SchedulesByIdAreReplacedAndCancelled) {
    TestDriver driver;
    ConsoleCapture console;
    // The fire time is a local time: two hours east of UTC here.
    Core::ScopedLocalTimeZone zone(Core::TimeZone::FixedOffset(TimeSpan::FromHours(2)));
    LocalNotifications notifications(driver.Loop(), nullptr);
    // The local time is read after the zone is set, so that it and the fire times below are on the
    // same two-hour offset. Read before, it could be hours away from what the scheduler compares
    // with.
    const Core::DateTime localNow = Core::LocalNow(driver.Clock());
    // This would fire first if the second request with id 1 did not take its place, and its title
    // would then appear in the list below.
    notifications.Schedule(Request(1, "Replaced"), localNow + TimeSpan::FromSeconds(1));
    notifications.Schedule(Request(1, "Egg ready"), localNow + TimeSpan::FromSeconds(2));
    notifications.Schedule(Request(2, "Cancelled"), localNow + TimeSpan::FromSeconds(1));
    notifications.Schedule(Request(3, "Bonus"), localNow + TimeSpan::FromSeconds(1));
    notifications.Cancel(2);
    // Cancelling an id that was never scheduled does nothing.
    notifications.Cancel(99);
    driver.Step(TimeSpan::FromSeconds(2));

    std::vector<std::string> lines;
    for (const auto& line : console.Lines()) {
        lines.push_back(line.text);
    }
    // The order follows the fire times and not the calls: Bonus is due at 1 second and Egg ready
    // at 2, though Egg ready was scheduled first and both fall within the same step.
    EXPECT_EQ(lines, (std::vector<std::string>{"Notification (not shown): Bonus",
                                               "Notification (not shown): Egg ready"}));

    notifications.ScheduleAfter(Request(4, "A"), TimeSpan::FromSeconds(1));
    notifications.ScheduleAfter(Request(5, "B"), TimeSpan::FromSeconds(1));
    notifications.CancelAll();
    driver.Step(TimeSpan::FromSeconds(5));
    // The two lines are those already counted above; A and B, both cancelled, add none.
    EXPECT_EQ(NotShownCount(console), 2);
}

TEST(NotificationsTests, TheDesktopNotifierShowsThemAndAFailureGoesToTheConsole) {
    TestDriver driver;
    ConsoleCapture console;
    std::vector<std::string> shown;
    LocalNotifications working(driver.Loop(), std::make_unique<ScriptedNotifier>(shown, ""));
    // Both notifiers write to the same list, so one comparison covers the two. The id 1 is used in
    // both because each LocalNotifications keeps its own schedule.
    LocalNotifications failing(driver.Loop(), std::make_unique<ScriptedNotifier>(shown, "no server"));
    working.ScheduleAfter(Request(1, "Shown"), TimeSpan::FromSeconds(1));
    failing.ScheduleAfter(Request(1, "Refused"), TimeSpan::FromSeconds(1));
    driver.Step(TimeSpan::FromSeconds(1));
    EXPECT_EQ(shown, (std::vector<std::string>{"Shown / Come back for your bonus",
                                               "Refused / Come back for your bonus"}));
    EXPECT_EQ(NotShownCount(console), 0) << "the answer comes in the next frame";
    // This frame delivers the posted answers. Only the failing notifier's answer turns into a
    // console line, which is why Shown is missing from the list below.
    driver.Step();
    std::vector<std::string> lines;
    for (const auto& line : console.Lines()) {
        lines.push_back(line.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Notification (not shown): Refused"}));
}

TEST(NotificationsTests, WithoutASessionBusNoNotifierIsMade) {
    TestDriver driver;
    // A session bus can be found through its address variable or through a socket in the runtime
    // directory. Both are redirected for this test, the second to a fresh temporary directory, so
    // the bus of the machine running it has no effect.
    Core::TempDirectory runtime;
    Core::ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", "");
    Core::ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", runtime.Path().string());
    EXPECT_FALSE(LibnotifyNotifier::SessionBusExists());
    EXPECT_FALSE(LocalNotifications::Create(driver.Loop())->HasNotifier());
}

TEST(NotificationsTests, LibnotifyShowsThroughTheSessionsNotificationServer) {
    if (!LibnotifyNotifier::SessionBusExists()) {
        GTEST_SKIP() << "libnotify not tried: this session has no message bus";
    }
    TestDriver driver;
    LibnotifyNotifier notifier;
    Core::Liveness owner;
    std::optional<std::string> answer;
    notifier.Show("Vandrel test", "A notification from the tests", owner.Token(),
                  [&](const std::string& error) { answer = error; });
    // The answer comes from another process, so this waits in real time, up to 30 seconds. It is
    // an ASSERT because the lines below dereference the answer.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return answer.has_value(); }, std::chrono::seconds(30)));
    // A text in the answer is an error, which here means the environment has no working
    // notification server. That is a reason to skip, not a failure of the notifier.
    if (!answer->empty()) {
        GTEST_SKIP() << "no notification server answered: " << *answer;
    }
}

TEST(NotificationsTests, FakeRecordsSchedulesChannelsAndCancels) {
    FakeLocalNotifications notifications;
    notifications.SetLastIntent(
        NotificationIntent{5, "local_notifications", R"({"deeplink":"vandrel://a"})"});
    notifications.Initialize();
    notifications.RegisterChannel({"local_notifications", "Local notifications", "Local notifications"});
    // The fake refuses a zero delay just as the real scheduler does, so code tested against it
    // meets the same rule.
    EXPECT_FALSE(notifications.ScheduleAfter(Request(1, "Zero"), TimeSpan()));
    EXPECT_TRUE(notifications.ScheduleAfter(Request(1, "One"), TimeSpan::FromSeconds(1)));
    notifications.Schedule(Request(2, "Two"), Core::ManualClock::DefaultStart());
    notifications.Cancel(1);
    notifications.RemoveAllDelivered();

    EXPECT_EQ(notifications.GetLastNotificationIntent()->id, 5);
    EXPECT_EQ(notifications.Channels().size(), 1u);
    // Of three requests, Zero was refused and One was cancelled, which leaves Two. The ASSERT
    // stops the test before at(2) could throw on a missing entry.
    ASSERT_EQ(notifications.Pending().size(), 1u);
    EXPECT_EQ(notifications.Pending().at(2).request.title, "Two");
    EXPECT_EQ(notifications.Cancelled(), (std::vector<int>{1}));
    EXPECT_EQ(notifications.InitializeCount(), 1);
    EXPECT_EQ(notifications.RemoveDeliveredCount(), 1);
    notifications.CancelAll();
    EXPECT_TRUE(notifications.Pending().empty());
}

}  // namespace
}  // namespace Tovak::Notifications
