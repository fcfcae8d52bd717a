/*
 * Exercises helpers for observable streams: a time limit, an error log, a tie to a cancellation
 * token, and an event whose handlers return streams. A recorder subscribes to the stream under
 * test and turns values, errors and completion into text, so one list shows both what arrived and
 * in which order. Where time matters, a test driver moves it by hand, and the checks fall before
 * and after the moment of interest. Other tests cancel, dispose or throw at a chosen point and
 * then look at what the observer, the source and the log saw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ObjectDisposedException.h"
#include "framework/logging/testing/LogCapture.h"
#include "framework/rx/AsyncEvent.h"
#include "framework/rx/CancellationTokenUtils.h"
#include "framework/rx/ObservableUtils.h"
#include "framework/tests/LogFixture.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/Subject.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace Tovak::Framework {
namespace {

using Core::TimeSpan;
using ::testing::ElementsAre;

// What an observer saw, as text: "1", "error: ...", "completed".
struct Recorder {
    std::vector<std::string> seen;

    // The callbacks hold a pointer to this recorder, so it must outlive the subscription. The
    // tests declare the recorder first, which destroys it last.
    template <typename T>
    Rx::Disposable Watch(const Rx::Observable<T>& stream) {
        return stream.Subscribe(
            [this](const T& value) { seen.push_back(Text(value)); },
            [this](std::exception_ptr error) { seen.push_back("error: " + Rx::ErrorMessage(error)); },
            [this] { seen.push_back("completed"); });
    }

    template <typename T>
    static std::string Text(const T& value) {
        // Decided at compile time, because std::to_string has no overload for Unit.
        if constexpr (std::is_same_v<T, Rx::Unit>) {
            return "unit";
        } else {
            return std::to_string(value);
        }
    }
};

// Adds nothing to the log fixture but a suite name; the tests need its ConfigureMemory.
class TimeoutTest : public Testing::LogTest {};

class CatalogueService {
public:
    static constexpr Core::ClassTag CallerClass{"CatalogueService"};
    Rx::Observable<std::int64_t> FetchPopups(Rx::Observable<std::int64_t> reply) {
        // The tag gives the class half of the logged name. The method name is not passed here, yet
        // it appears in the log line, so renaming this method changes the text the test expects.
        return Timeout(reply, TimeSpan::FromSeconds(6), CallerClass);
    }
};

TEST_F(TimeoutTest, ASixSecondLimitOnASevenSecondReplyLogsTheCallerAndStillFails) {
    Core::TestDriver driver;
    auto memory = ConfigureMemory();
    Recorder recorder;
    auto subscription =
        recorder.Watch(CatalogueService().FetchPopups(Rx::Observable<>::Timer(TimeSpan::FromSeconds(7))));
    // At 5 seconds neither the limit at 6 nor the reply at 7 has come. The next run goes to 7,
    // past the limit, and only the error is recorded, not the late value.
    driver.RunFor(TimeSpan::FromSeconds(5));
    EXPECT_TRUE(recorder.seen.empty());
    driver.RunFor(TimeSpan::FromSeconds(2));

    EXPECT_THAT(memory->Texts(), ElementsAre("ERROR|default|TimeoutException: CatalogueService.FetchPopups"));
    EXPECT_THAT(recorder.seen, ElementsAre("error: The operation has timed out."));
}

TEST_F(TimeoutTest, AReplyInTimeAndOtherErrorsPassWithoutALine) {
    Core::TestDriver driver;
    auto memory = ConfigureMemory();
    Recorder inTime;
    Recorder failing;
    // The reply at 5 seconds beats the limit at 6: the timer emits 0 and completes. Running on to
    // 10 shows that the limit does not strike afterwards.
    auto first = inTime.Watch(Timeout(Rx::Observable<>::Timer(TimeSpan::FromSeconds(5)),
                                      TimeSpan::FromSeconds(6), std::string("Store.Fetch")));
    // The source fails with an error of its own, which is passed on without a timeout line.
    auto second = failing.Watch(
        Timeout(Rx::Observable<>::Throw<int>(std::runtime_error("refused")), TimeSpan::FromSeconds(6)));
    driver.RunFor(TimeSpan::FromSeconds(10));

    EXPECT_THAT(inTime.seen, ElementsAre("0", "completed"));
    EXPECT_THAT(failing.seen, ElementsAre("error: refused"));
    EXPECT_TRUE(memory->Entries().empty());
}

TEST(LogErrorTest, WritesTheErrorToTheConsoleAndStillDeliversIt) {
    Framework::LogCapture console;
    Recorder recorder;
    // The source fails as soon as it is subscribed to, so the console capture must already exist.
    auto subscription =
        recorder.Watch(LogError(Rx::Observable<>::Throw<int>(std::runtime_error("socket closed"))));
    EXPECT_THAT(recorder.seen, ElementsAre("error: socket closed"));
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Exception, "socket closed"));
}

TEST(AttachCancellationTest, AnAlreadyCancelledTokenGivesNothingAndStartsNothing) {
    Tasks::CancellationTokenSource source;
    source.Cancel();
    int started = 0;
    // The body runs once per subscription, so started counts how often the source was really
    // subscribed to.
    auto cold = Rx::Observable<>::Create<int>([&started](Rx::Observer<int> observer) {
        ++started;
        observer.EmitAndComplete(1);
    });
    Recorder quiet;
    Recorder throwing;
    // With a token cancelled beforehand the default form stays silent, without even a completion;
    // the form with true delivers a single notification. Neither subscribes to the source.
    auto first = quiet.Watch(AttachCancellation(cold, source.Token()));
    auto second = throwing.Watch(AttachCancellation(cold, source.Token(), true));

    EXPECT_TRUE(quiet.seen.empty());
    EXPECT_EQ(throwing.seen.size(), 1u);
    EXPECT_EQ(started, 0);
}

TEST(AttachCancellationTest, CancellingWhilePendingCutsTheSourceAndCompletesTheObserver) {
    for (const bool throwError : {false, true}) {
        // Adds the flag to a failure message, telling the two rounds apart.
        SCOPED_TRACE(throwError);
        Tasks::CancellationTokenSource source;
        Rx::Subject<int> pending;
        Recorder recorder;
        auto subscription =
            recorder.Watch(AttachCancellation(pending.AsObservable(), source.Token(), throwError));
        pending.OnNext(1);
        source.Cancel();
        // Sent after the cancel, so it must not arrive: the observer has seen just the 1 and the
        // ending.
        pending.OnNext(2);

        EXPECT_FALSE(pending.HasObservers());
        ASSERT_EQ(recorder.seen.size(), 2u);
        EXPECT_EQ(recorder.seen[0], "1");
        // Without throwError the ending is a completion; with it, anything but a completion passes
        // this check.
        EXPECT_EQ(recorder.seen[1] == "completed", !throwError);
    }
}

TEST(AttachCancellationTest, ASourceThatEndsFirstLeavesNothingOnTheToken) {
    Tasks::CancellationTokenSource source;
    Rx::Subject<int> pending;
    Recorder recorder;
    auto subscription = recorder.Watch(AttachCancellation(pending.AsObservable(), source.Token()));
    // The stream is over before the token is cancelled, so the cancel must not add a second
    // ending.
    pending.EmitAndComplete(5);
    source.Cancel();
    EXPECT_THAT(recorder.seen, ElementsAre("5", "completed"));

    // Disposed by its subscriber before either end: the source is left and a later cancel is silent.
    Tasks::CancellationTokenSource second;
    Rx::Subject<int> other;
    Recorder left;
    // Subscribes and disposes in one expression, which must also release the source.
    left.Watch(AttachCancellation(other.AsObservable(), second.Token())).Dispose();
    EXPECT_FALSE(other.HasObservers());
    second.Cancel();
    EXPECT_TRUE(left.seen.empty());
}

// With nothing to wait for, a publish still gives one unit before it completes, so callers can
// chain on it in the same way.
TEST(AsyncEventTest, WithoutHandlersThePublishedStreamEndsAtOnce) {
    AsyncEvent<> event;
    Recorder recorder;
    auto subscription = recorder.Watch(event.PublishAsync());
    EXPECT_THAT(recorder.seen, ElementsAre("unit", "completed"));
}

TEST(AsyncEventTest, PublishWaitsForTheSlowestHandler) {
    Core::TestDriver driver;
    AsyncEvent<int, std::string> itemOnCell;
    std::vector<std::string> calls;
    auto quick = itemOnCell.Subscribe([&](int cell, const std::string& item) {
        calls.push_back("quick " + std::to_string(cell) + " " + item);
        return Rx::Observable<>::ReturnUnit();
    });
    auto slow = itemOnCell.Subscribe([&](int cell, const std::string&) {
        calls.push_back("slow " + std::to_string(cell));
        return Rx::Observable<>::Timer(TimeSpan::FromSeconds(2)).AsUnitObservable();
    });
    Recorder recorder;
    // Handlers run in the order they subscribed, before any time passes. The quick one is finished
    // at once and the slow one after 2 seconds, so nothing is seen at 1 second, and at 2 there is
    // one unit for the whole publish, not one per handler.
    auto subscription = recorder.Watch(itemOnCell.PublishAsync(12, "Egg"));
    EXPECT_THAT(calls, ElementsAre("quick 12 Egg", "slow 12"));
    driver.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(recorder.seen.empty());
    driver.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_THAT(recorder.seen, ElementsAre("unit", "completed"));
}

TEST(AsyncEventTest, ARaiseCallsTheListItTookEvenWhenAHandlerLeaves) {
    AsyncEvent<int> prizesClaimed;
    std::vector<int> calls;
    // Declared before it is assigned, because the handler disposes its own subscription through
    // this variable.
    Rx::Disposable first;
    first = prizesClaimed.Subscribe([&](int cell) {
        calls.push_back(cell);
        first.Dispose();
        return Rx::Observable<>::ReturnUnit();
    });
    auto second = prizesClaimed.Subscribe([&](int cell) {
        calls.push_back(cell * 10);
        return Rx::Observable<>::ReturnUnit();
    });
    // The first raise calls both handlers, giving 1 and 10, although the first leaves during it.
    // The second raise finds only the other handler and gives 20.
    auto raise = prizesClaimed.PublishAsync(1).Subscribe();
    auto again = prizesClaimed.PublishAsync(2).Subscribe();
    EXPECT_THAT(calls, ElementsAre(1, 10, 20));
}

TEST(AsyncEventTest, FailuresAndDisposal) {
    AsyncEvent<> event;
    std::vector<std::string> calls;
    // The return type is written out because the body only throws and gives nothing to deduce it
    // from.
    auto throwing = event.Subscribe([&]() -> Rx::Observable<Rx::Unit> {
        calls.push_back("throwing");
        throw std::runtime_error("handler failed");
    });
    auto after = event.Subscribe([&] {
        calls.push_back("after");
        return Rx::Observable<>::ReturnUnit();
    });
    // An exception thrown by a handler leaves PublishAsync itself, and the handlers behind it are
    // not called.
    EXPECT_THROW((void)event.PublishAsync(), std::runtime_error);
    EXPECT_THAT(calls, ElementsAre("throwing"));
    // Taken off the list, or it would end the next publish in the same way.
    throwing.Dispose();

    // This handler returns normally and its stream fails, so the error reaches the observer
    // instead of being thrown at the publisher.
    auto failing =
        event.Subscribe([] { return Rx::Observable<>::Throw<Rx::Unit>(std::runtime_error("work failed")); });
    Recorder recorder;
    auto subscription = recorder.Watch(event.PublishAsync());
    EXPECT_THAT(recorder.seen, ElementsAre("error: work failed"));

    event.Dispose();
    try {
        (void)event.Subscribe([] { return Rx::Observable<>::ReturnUnit(); });
        ADD_FAILURE() << "subscribed to a disposed event";
    } catch (const ObjectDisposedException& error) {
        // The error carries this name, not the name of the class.
        EXPECT_EQ(error.ObjectName(), "AsyncMessage");
    }
    EXPECT_THROW((void)event.PublishAsync(), ObjectDisposedException);
    // A subscription may outlive its event; disposing it late must not throw.
    EXPECT_NO_THROW(after.Dispose());
}

}  // namespace
}  // namespace Tovak::Framework
