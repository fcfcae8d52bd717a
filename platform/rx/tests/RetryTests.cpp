/*
 * Checks how many times Retry subscribes to a failing source and when. Failing plays a script of
 * errors, one for each subscription, and counts the subscriptions, so the expected counts include
 * the first try. Without a delay all attempts run inside the subscribe call; with one, a
 * TestDriver moves the time forward and the counter is read between steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/rx/Exceptions.h"
#include "platform/rx/Observable.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Rx {
namespace {

using Core::TimeSpan;
using Testing::Recorder;

// A type of its own, so that a rule can tell it from a time-out.
struct NetworkError : std::runtime_error {
    NetworkError() : std::runtime_error("network") {}
};

// A cold source that fails with the next error of the script at each subscription, and gives 42 once
// the script is used up.
Observable<int> Failing(std::vector<std::exception_ptr> script, int& subscriptions) {
    // Defer runs this at each subscription, which is what makes a retry a new attempt. The script
    // is copied in, but the counter is held by reference and must outlive the stream.
    return Observable<>::Defer([script, &subscriptions] {
        // The old count serves as the index. With two errors in the script, attempts 0 and 1 fail,
        // attempt 2 gives 42 and the counter stands at 3.
        const auto attempt = static_cast<std::size_t>(subscriptions++);
        return attempt < script.size() ? Observable<>::Throw<int>(script[attempt]) : Observable<>::Return(42);
    });
}

std::vector<std::exception_ptr> Times(int n, std::exception_ptr error) {
    // The n entries share one exception object. With n of 0 the script is empty and the first
    // attempt succeeds.
    return std::vector(n, error);
}

const auto Timeout = std::make_exception_ptr(TimeoutException());
const auto Network = std::make_exception_ptr(NetworkError());
const auto Other = std::make_exception_ptr(std::logic_error("other"));

TEST(RetryTests, RetriesUpToItsAttemptsInAll) {
    struct Case {
        const char* name;
        std::vector<std::exception_ptr> script;
        std::function<Observable<int>(Observable<int>)> retry;
        int subscriptions;
        std::vector<int> values;
        std::vector<std::string> errors;
    };
    // The number given to Retry counts attempts, not retries: Retry(3) subscribes three times at
    // most. Without a number, 50 errors take 51 subscriptions.
    const std::vector<Case> cases = {
        {"succeeds on the last attempt", Times(2, Other), [](auto s) { return s.Retry(3); }, 3, {42}, {}},
        {"fails after its attempts", Times(5, Other), [](auto s) { return s.Retry(3); }, 3, {}, {"other"}},
        {"one attempt is no retry", Times(1, Other), [](auto s) { return s.Retry(1); }, 1, {}, {"other"}},
        {"forever", Times(50, Other), [](auto s) { return s.Retry(); }, 51, {42}, {}},
        {"of a kind retries that kind",
         Times(2, Timeout),
         [](auto s) { return s.template Retry<TimeoutException>(4); },
         3,
         {42},
         {}},
        {"of a kind lets other kinds pass at once",
         Times(2, Other),
         [](auto s) { return s.template Retry<TimeoutException>(4); },
         1,
         {},
         {"other"}},
        // Each rule counts its own attempts: three time-outs and three network errors are all retried.
        {"counted per kind",
         {Timeout, Network, Timeout, Network, Timeout, Network},
         [](auto s) {
             // A limit of 4 allows three retries for each kind, so 3 + 3 retries and the first
             // subscription make 7.
             return s.Retry({RetryRule::On<TimeoutException>(4), RetryRule::On<NetworkError>(4)});
         },
         7,
         {42},
         {}},
        {"a kind that has used up its attempts",
         {Timeout, Network, Timeout, Timeout, Timeout},
         [](auto s) {
             // The network error does not count against the time-outs. The fourth time-out comes
             // at the fifth subscription and is the one passed on.
             return s.Retry({RetryRule::On<TimeoutException>(4), RetryRule::On<NetworkError>(4)});
         },
         5,
         {},
         {"The operation has timed out."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int subscriptions = 0;
        Recorder<int> recorder;
        recorder.Watch(c.retry(Failing(c.script, subscriptions)));
        EXPECT_EQ(subscriptions, c.subscriptions);
        EXPECT_EQ(recorder.values, c.values);
        EXPECT_EQ(recorder.errors, c.errors);
    }
}

TEST(RetryTests, WaitsItsDelayOnTheFrameLoopBeforeEachRetry) {
    Core::TestDriver driver;
    int subscriptions = 0;
    Recorder<int> recorder;
    recorder.Watch(
        Failing(Times(2, Network), subscriptions).Retry<NetworkError>(4, TimeSpan::FromSeconds(2)));
    EXPECT_EQ(subscriptions, 1);
    // Stops just short of the two seconds to show that the retry does not come early; the next
    // step of 0.1 completes the wait.
    driver.RunFor(TimeSpan::FromSeconds(1.9));
    EXPECT_EQ(subscriptions, 1);
    driver.RunFor(TimeSpan::FromSeconds(0.1));
    EXPECT_EQ(subscriptions, 2);
    driver.RunFor(TimeSpan::FromSeconds(2));
    EXPECT_EQ(subscriptions, 3);
    EXPECT_EQ(recorder.values, (std::vector<int>{42}));
}

TEST(RetryTests, ABackOffDelayGrowsWithEachRetry) {
    Core::TestDriver driver;
    int subscriptions = 0;
    std::vector<double> at;
    // Placed before Retry, so it sees each failure, including those that are retried and never
    // reach the subscriber.
    auto source = Failing(Times(3, Other), subscriptions).DoOnError([&](std::exception_ptr) {
        // Rounded because the times are later compared as exact doubles.
        at.push_back(std::round(driver.Loop().Time() * 100) / 100);  // to the frame
    });
    // The retry number starts at 1, so the waits are 2, 4 and 8 seconds. Failures fall at 0, 2 and
    // 6, and the success at 14, within the 20 seconds run.
    RetryRule backOff{
        {}, RetryRule::Forever, [](int retry) { return TimeSpan::FromSeconds(std::pow(2.0, retry)); }};
    (void)source.Retry({backOff}).Subscribe();
    driver.RunFor(TimeSpan::FromSeconds(20));
    EXPECT_EQ(subscriptions, 4);
    EXPECT_EQ(at, (std::vector<double>{0, 2, 6}));
}

TEST(RetryTests, DisposingDuringTheDelayStopsTheRetries) {
    Core::TestDriver driver;
    int subscriptions = 0;
    Disposable subscription = Failing(Times(5, Other), subscriptions)
                                  .Retry(5, TimeSpan::FromSeconds(1))
                                  .Subscribe([](int) {}, [](std::exception_ptr) {});
    // The first attempt has already failed inside Subscribe, so this falls into the one-second
    // wait.
    subscription.Dispose();
    driver.RunFor(TimeSpan::FromSeconds(10));
    EXPECT_EQ(subscriptions, 1);
    // The pending wait must be gone from the scheduler, not merely have no effect when it is over.
    EXPECT_EQ(FrameScheduler::LiveCount(), 0u);
}

}  // namespace
}  // namespace Tovak::Rx
