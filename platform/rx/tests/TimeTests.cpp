/*
 * Checks the streams that depend on time or on frames: timers, intervals, per-frame streams,
 * polling, delay, timeout and throttling. Time moves when a test steps the driver, by one frame of
 * a chosen length or by a run of frames of 1/60 s, so due times can be checked exactly. The
 * streams are not handed a driver, so one must exist before they are subscribed. Several tests end
 * by expecting FrameScheduler::LiveCount() to be zero, which shows that finished or disposed work
 * has left the scheduler.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/Liveness.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/Exceptions.h"
#include "platform/rx/FrameScheduler.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Rx {
namespace {

using Core::FramePhase;
using Core::TimeSpan;
using Testing::Recorder;

TimeSpan Seconds(double s) {
    return TimeSpan::FromSeconds(s);
}

// GoogleTest builds a new fixture for each test, so each starts with its own driver at time zero
// and frame zero.
class TimeTests : public ::testing::Test {
protected:
    // Runs a frame of the given length.
    void Frame(double seconds) { driver.Step(Seconds(seconds)); }

    Core::TestDriver driver;
};

TEST_F(TimeTests, TimersRunOnTheClockTheyAreGiven) {
    // The timer is due after 1 s on the chosen clock. For the scaled clock that is timeScale times
    // runFor: 0.5 * 1.9 = 0.95 s is too early, 0.5 * 2.1 = 1.05 s is enough. The other two clocks
    // ignore the scale, so they fire even at scale 0.
    struct Case {
        const char* name;
        Core::TimeKind kind;
        double timeScale;
        double runFor;
        bool fired;
    };
    const std::vector<Case> cases = {
        {"scaled", Core::TimeKind::Scaled, 1, 1, true},
        {"scaled, not yet", Core::TimeKind::Scaled, 1, 0.9, false},
        {"scaled, paused", Core::TimeKind::Scaled, 0, 5, false},
        {"scaled, half speed", Core::TimeKind::Scaled, 0.5, 1.9, false},
        {"scaled, half speed, later", Core::TimeKind::Scaled, 0.5, 2.1, true},
        {"unscaled, paused", Core::TimeKind::Unscaled, 0, 1, true},
        {"wall, paused", Core::TimeKind::Wall, 0, 1, true},
        {"wall, not yet", Core::TimeKind::Wall, 0, 0.9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A driver per row keeps one row's time scale and clock out of the next. The fixture's
        // driver is still alive, so the rows also rely on the timer running on the newer loop.
        Core::TestDriver local;
        local.Loop().SetTimeScale(c.timeScale);
        Recorder<std::int64_t> recorder;
        recorder.Watch(Observable<>::Timer(Seconds(1), c.kind));
        local.RunFor(Seconds(c.runFor));
        EXPECT_EQ(recorder.values.size(), c.fired ? 1u : 0u);
        EXPECT_EQ(recorder.completions, c.fired ? 1 : 0);
    }
}

TEST_F(TimeTests, ATimerFiresInTheTimersPhaseOfTheFirstFrameAtItsDueTime) {
    // Stays empty if the timer never fires, so the comparison below fails instead of matching a
    // default phase.
    std::optional<FramePhase> phase;
    std::int64_t frame = 0;
    (void)Observable<>::Timer(Seconds(1)).Subscribe([&] {
        phase = driver.Loop().CurrentPhase();
        frame = driver.Loop().FrameCount();
    });
    driver.RunFor(Seconds(1));
    EXPECT_EQ(phase, FramePhase::Timers);
    // 1 s at 1/60 s a frame is reached in frame 60.
    EXPECT_EQ(frame, 60);
    EXPECT_EQ(FrameScheduler::LiveCount(), 0u);
}

// The expectations come without a step, so the value and the completion must arrive during
// Subscribe; a negative delay counts as none.
TEST_F(TimeTests, ATimerWithoutDelayFiresAtOnce) {
    for (double due : {0.0, -1.0}) {
        Recorder<std::int64_t> recorder;
        recorder.Watch(Observable<>::Timer(Seconds(due)));
        EXPECT_EQ(recorder.values, (std::vector<std::int64_t>{0}));
        EXPECT_EQ(recorder.completions, 1);
    }
}

TEST_F(TimeTests, AnIntervalTicksOnItsGridAtMostOnceAFrame) {
    Recorder<std::int64_t> recorder;
    recorder.Watch(Observable<>::Interval(Seconds(1)));
    driver.RunFor(Seconds(3.5));
    EXPECT_EQ(recorder.values, (std::vector<std::int64_t>{0, 1, 2}));
    // A long frame gives one tick, not the ones it passed over, and the grid stays.
    Frame(5);  // 8.5 s
    EXPECT_EQ(recorder.values.size(), 4u);
    Frame(0.4);  // 8.9 s
    EXPECT_EQ(recorder.values.size(), 4u);
    Frame(0.1);  // 9.0 s
    // Values count the ticks given, not the grid points: the tick at 9 s is 4, although the grid
    // points at 4 to 8 s gave just one tick between them.
    EXPECT_EQ(recorder.values, (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
}

TEST_F(TimeTests, AnIntervalOfZeroTicksOnceEveryFrameEvenWhileGameTimeStands) {
    driver.Loop().SetTimeScale(0);
    Recorder<std::int64_t> recorder;
    // The first tick comes with the first frame, not at the subscription, or three frames would
    // give four values.
    recorder.Watch(Observable<>::Interval(TimeSpan::Zero()));
    driver.StepFrames(3);
    EXPECT_EQ(recorder.values, (std::vector<std::int64_t>{0, 1, 2}));
}

TEST_F(TimeTests, ATimerWithAPeriodAndATickCount) {
    std::vector<double> at;
    bool completed = false;
    (void)Observable<>::Timer(Seconds(1), Seconds(0.5), 3)
        .Subscribe([&] { at.push_back(driver.Loop().Time()); }, [&] { completed = true; });
    driver.RunFor(Seconds(3));
    // Stops the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(at.size(), 3u);
    // To the frame: a frame is 1/60 s.
    EXPECT_NEAR(at[0], 1.0, 0.017);
    EXPECT_NEAR(at[1], 1.5, 0.017);
    EXPECT_NEAR(at[2], 2.0, 0.017);
    EXPECT_TRUE(completed);
    EXPECT_EQ(FrameScheduler::LiveCount(), 0u);

    // Due at once: the first tick at the subscription, the next a period later.
    Recorder<std::int64_t> atOnce;
    // Subscribed at 3 s on the driver's clock, so the second tick is due at 4 s, which the next
    // run reaches.
    atOnce.Watch(Observable<>::Timer(TimeSpan::Zero(), Seconds(1)));
    EXPECT_EQ(atOnce.values.size(), 1u);
    driver.RunFor(Seconds(1));
    EXPECT_EQ(atOnce.values, (std::vector<std::int64_t>{0, 1}));
}

// The value is the frame's number. EveryUpdate delivers in the Timers phase and EveryLateUpdate in
// LateUpdate, so the shared phases list alternates between the two.
TEST_F(TimeTests, PerFrameStreamsStartWithTheNextFrameInTheirPhase) {
    std::vector<std::int64_t> updates;
    std::vector<std::int64_t> lateUpdates;
    std::vector<FramePhase> phases;
    (void)Observable<>::EveryUpdate().Subscribe([&](std::int64_t frame) {
        updates.push_back(frame);
        // CurrentPhase is an optional; it can be dereferenced here because the streams deliver
        // only inside a frame.
        phases.push_back(*driver.Loop().CurrentPhase());
    });
    (void)Observable<>::EveryLateUpdate().Subscribe([&](std::int64_t frame) {
        lateUpdates.push_back(frame);
        phases.push_back(*driver.Loop().CurrentPhase());
    });
    // One subscribed in frame 2's Update phase hears frame 3 first.
    std::vector<std::int64_t> joined;
    driver.Loop().AddPhaseHandler(FramePhase::Update, [&] {
        // The handler runs in each frame, and the check on the frame number keeps it to a single
        // subscription.
        if (driver.Loop().FrameCount() == 2) {
            (void)Observable<>::EveryUpdate().Subscribe([&](std::int64_t frame) { joined.push_back(frame); });
        }
    });
    driver.StepFrames(3);
    EXPECT_EQ(updates, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(lateUpdates, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(joined, (std::vector<std::int64_t>{3}));
    EXPECT_EQ(phases,
              (std::vector<FramePhase>{FramePhase::Timers, FramePhase::LateUpdate, FramePhase::Timers,
                                       FramePhase::LateUpdate, FramePhase::Timers, FramePhase::LateUpdate}));
}

TEST_F(TimeTests, FrameCountedStreams) {
    // All streams write to one log, so it shows the order between them as well as the frame of
    // each.
    std::vector<std::string> log;
    auto frame = [&] { return std::to_string(driver.Loop().FrameCount()); };
    (void)Observable<>::IntervalFrame(5).Subscribe(
        [&](std::int64_t tick) { log.push_back("every5:" + std::to_string(tick) + "@" + frame()); });
    (void)Observable<>::TimerFrame(2).Subscribe([&] { log.push_back("timer2@" + frame()); },
                                                [&] { log.push_back("timer2 done"); });
    (void)Observable<>::NextFrame().Subscribe([&] { log.push_back("next@" + frame()); });
    Subject<int> subject;
    (void)subject.DelayFrame(3).Subscribe(
        [&](int x) { log.push_back("delayed" + std::to_string(x) + "@" + frame()); },
        [&] { log.push_back("delayed done@" + frame()); });
    subject.OnNext(1);
    // Both are sent at frame 0 and come out in frame 3, the value still ahead of the completion.
    subject.OnCompleted();
    driver.StepFrames(10);
    // The five-frame interval first ticks in frame 5, not at the subscription, and again in frame
    // 10.
    EXPECT_EQ(log, (std::vector<std::string>{"next@1", "timer2@2", "timer2 done", "delayed1@3",
                                             "delayed done@3", "every5:0@5", "every5:1@10"}));
}

TEST_F(TimeTests, ObserveEveryValueChangedPollsOnceAFrame) {
    int value = 1;
    Core::Liveness owner;
    Recorder<int> recorder;
    recorder.Watch(Observable<>::ObserveEveryValueChanged(owner.Token(), [&] { return value; }));
    // The current value is given at the subscription, before any frame.
    EXPECT_EQ(recorder.values, (std::vector<int>{1}));
    value = 2;
    driver.Step();
    // The second step polls the same 2 again and must give nothing.
    driver.Step();
    value = 3;
    value = 2;  // changed and back within one frame: nothing to see
    driver.Step();
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2}));
    // The next poll finds the owner gone and completes the stream without passing on the 4.
    owner.Kill();
    value = 4;
    driver.Step();
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(FrameScheduler::LiveCount(), 0u);
}

TEST_F(TimeTests, DelayShiftsValuesAndCompletionButNotErrors) {
    Subject<int> subject;
    std::vector<std::string> log;
    (void)subject.Delay(Seconds(1))
        .Subscribe(
            [&](int x) { log.push_back(std::to_string(x) + "@" + std::to_string(driver.Loop().Time())); },
            [&](std::exception_ptr error) { log.push_back(ErrorMessage(error)); },
            [&] { log.push_back("done"); });
    // The value 1 is sent at 0 s and due at 1 s; the value 2 and the completion are sent at 0.5 s
    // and due together at 1.5 s. std::to_string prints a double with six decimals, hence the form
    // of the log.
    subject.OnNext(1);
    Frame(0.5);
    subject.OnNext(2);
    subject.OnCompleted();
    Frame(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"1@1.000000"}));
    Frame(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"1@1.000000", "2@1.500000", "done"}));

    Subject<int> failing;
    Recorder<int> recorder;
    recorder.Watch(failing.Delay(Seconds(1)));
    // This value is still waiting when the error overtakes it. The error ends the stream at once
    // and the value is dropped, so the 2 s frame below must bring nothing.
    failing.OnNext(1);
    failing.OnError(std::make_exception_ptr(std::runtime_error("now")));
    EXPECT_EQ(recorder.errors, (std::vector<std::string>{"now"}));
    Frame(2);
    EXPECT_TRUE(recorder.values.empty());
    EXPECT_EQ(FrameScheduler::LiveCount(), 0u);
}

TEST_F(TimeTests, TimeoutFailsWithItsOwnKindWhenNoValueComesInTime) {
    Recorder<std::int64_t> late;
    // The limit passes at 6 s, before the source's value at 7 s. The last run goes to 8 s to show
    // that the source's timer was disposed with the timeout.
    late.Watch(Observable<>::Timer(Seconds(7)).Timeout(Seconds(6)));
    driver.RunFor(Seconds(5.9));
    EXPECT_FALSE(late.Ended());
    driver.RunFor(Seconds(0.1));
    ASSERT_EQ(late.errors.size(), 1u);
    EXPECT_TRUE(IsError<TimeoutException>(late.lastError));
    driver.RunFor(Seconds(2));
    EXPECT_TRUE(late.values.empty());
    EXPECT_EQ(FrameScheduler::LiveCount(), 0u);
}

TEST_F(TimeTests, TimeoutCountsFromEachValueAndEndsWithTheSource) {
    Subject<int> subject;
    Recorder<int> recorder;
    recorder.Watch(subject.Timeout(Seconds(6)));
    driver.RunFor(Seconds(4));
    // The value at 4 s moves the deadline from 6 s to 10 s.
    subject.OnNext(1);
    driver.RunFor(Seconds(5));  // 9 s: 5 s after the value
    EXPECT_FALSE(recorder.Ended());
    driver.RunFor(Seconds(1));
    EXPECT_TRUE(IsError<TimeoutException>(recorder.lastError));

    Subject<int> completing;
    Recorder<int> completed;
    completed.Watch(completing.Timeout(Seconds(1)));
    // Completion has to cancel the pending deadline; running 2 s past a limit of 1 s would show an
    // extra error otherwise.
    completing.OnCompleted();
    driver.RunFor(Seconds(2));
    EXPECT_EQ(completed.completions, 1);
    EXPECT_TRUE(completed.errors.empty());

    Recorder<int> other;
    // The source's own error passes through with its kind unchanged, so callers can tell it from a
    // timeout.
    other.Watch(Observable<>::Throw<int>(std::runtime_error("server")).Timeout(Seconds(1)));
    EXPECT_EQ(other.errors, (std::vector<std::string>{"server"}));
    EXPECT_FALSE(IsError<TimeoutException>(other.lastError));
}

// The 1 at 0 s closes the gate until 1.5 s, so 2 and 3 are dropped, not kept for later. The 4 at
// 1.6 s passes and closes it until 3.1 s, which drops the 5. Dropped values do not extend the
// span: counted from the 3 at 0.5 s it would last until 2.0 s and swallow the 4.
TEST_F(TimeTests, ThrottleFirstLetsAValuePassOncePerSpan) {
    Subject<int> taps;
    Recorder<int> recorder;
    recorder.Watch(taps.ThrottleFirst(Seconds(1.5)));
    taps.OnNext(1);  // 0 s
    taps.OnNext(2);  // the same frame
    Frame(0.5);
    taps.OnNext(3);  // 0.5 s
    Frame(1.1);
    taps.OnNext(4);  // 1.6 s
    Frame(0.4);
    taps.OnNext(5);  // 2.0 s
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 4}));
}

// A timer's function never runs after its subscription is disposed, even when it is due in the frame
// in which another timer disposes it.
TEST_F(TimeTests, ADisposedTimerNeverRuns) {
    std::vector<std::string> log;
    // Declared ahead of the first timer, whose function refers to it, and filled afterwards. The
    // order of subscription matters: the first timer has to run first to dispose the second in
    // their common frame.
    Disposable second;
    (void)Observable<>::Timer(Seconds(1)).Subscribe([&] {
        log.push_back("first");
        second.Dispose();
    });
    second = Observable<>::Timer(Seconds(1)).Subscribe([&] { log.push_back("second"); });
    Disposable ticking;
    // This one disposes itself from within its own tick. The handle is already assigned by then,
    // since a zero interval waits for the next frame.
    ticking = Observable<>::Interval(TimeSpan::Zero()).Subscribe([&](std::int64_t tick) {
        log.push_back("tick" + std::to_string(tick));
        ticking.Dispose();
    });
    driver.RunFor(Seconds(2));
    EXPECT_EQ(log, (std::vector<std::string>{"tick0", "first"}));
    EXPECT_EQ(FrameScheduler::LiveCount(), 0u);
}

TEST_F(TimeTests, AFailingTimerIsReportedAndTheOthersStillRun) {
    // Has to exist before the run to catch what the failing timers report.
    Core::ConsoleCapture console;
    bool otherRan = false;
    (void)Observable<>::Timer(Seconds(1)).Subscribe([](std::int64_t) {
        throw std::runtime_error("in a timer");
    });
    (void)Observable<>::Timer(Seconds(1)).Subscribe([&] { otherRan = true; });
    (void)Observable<>::Timer(Seconds(1))
        .SelectMany([](std::int64_t) { return Observable<>::Throw<int>(std::runtime_error("unhandled")); })
        .Subscribe();
    driver.RunFor(Seconds(1));
    EXPECT_TRUE(otherRan);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Exception, "in a timer"));
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Exception, "unhandled"));
}

}  // namespace
}  // namespace Tovak::Rx
