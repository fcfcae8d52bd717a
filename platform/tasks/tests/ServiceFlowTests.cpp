// Tasks as services and views use them: work started on the owner's cancellation token, which the
// owner cancels before it disposes its dispose list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Try.h"

namespace Tovak::Tasks {
namespace {

using Core::TestDriver;
using Core::TimeSpan;

// A service in miniature: a dispose list and a cancellation source that end with it; disposing
// cancels the source first, then disposes the list in order.
class TickerService {
public:
    explicit TickerService(std::vector<std::string>& log) : log_(log) {}

    void Initialize() {
        disposeWithService_.push_back([this] { log_.push_back("subscription disposed"); });
        RunAsync(cancelWithService_.Token()).Forget();
    }

    void Dispose() {
        cancelWithService_.Cancel();
        for (auto& dispose : disposeWithService_) {
            dispose();
        }
        disposeWithService_.clear();
    }

    // Completed by whoever delivers the next server tick (a stream's first value in the game).
    TaskCompletionSource<int>& NextTick() { return nextTick_; }
    int Ticks() const { return ticks_; }

private:
    // Waits one second of game time, then a frame, then the next tick; until cancelled.
    Task<> RunAsync(CancellationToken token) {
        while (true) {
            Outcome<> waited = co_await Try(Delay(TimeSpan::FromSeconds(1), token));
            if (waited.IsCanceled()) {
                log_.push_back("task saw cancellation");
                co_return;
            }
            co_await NextFrame(token);
            nextTick_ = TaskCompletionSource<int>();
            CancellationTokenRegistration stopWaiting =
                token.Register([this] { nextTick_.TrySetCanceled(); });
            ticks_ += co_await nextTick_.GetTask();
            log_.push_back("tick " + std::to_string(ticks_));
        }
    }

    std::vector<std::string>& log_;
    std::vector<std::function<void()>> disposeWithService_;
    CancellationTokenSource cancelWithService_;
    TaskCompletionSource<int> nextTick_;
    int ticks_ = 0;
};

TEST(ServiceFlowTests, LoopOfDelayFrameAndValueRunsUntilTheServiceIsDisposed) {
    TestDriver driver;
    std::vector<std::string> log;
    TickerService service(log);
    service.Initialize();

    driver.RunFor(TimeSpan::FromSeconds(1));
    driver.Step();
    service.NextTick().TrySetResult(5);
    EXPECT_EQ(service.Ticks(), 5);
    driver.RunFor(TimeSpan::FromSeconds(0.5));

    service.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"tick 5", "task saw cancellation", "subscription disposed"}));

    driver.RunFor(TimeSpan::FromSeconds(3));
    EXPECT_EQ(log.size(), 3u);
}

TEST(ServiceFlowTests, CancellationWhileWaitingForAFrameOrAValueEndsTheTaskQuietly) {
    struct Case {
        std::string name;
        std::function<void(TestDriver&, TickerService&)> reach;
    };
    const std::vector<Case> cases = {
        {"waiting for the frame", [](TestDriver& d, TickerService&) { d.RunFor(TimeSpan::FromSeconds(1)); }},
        {"waiting for the value",
         [](TestDriver& d, TickerService&) {
             d.RunFor(TimeSpan::FromSeconds(1));
             d.Step();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver driver;
        Core::ConsoleCapture console;
        std::vector<std::string> log;
        {
            TickerService service(log);
            service.Initialize();
            c.reach(driver, service);
            service.Dispose();
        }
        driver.StepFrames(3);
        EXPECT_EQ(log, (std::vector<std::string>{"subscription disposed"}));
        EXPECT_EQ(console.Count(Core::ConsoleLevel::Exception), 0u);
    }
}

}  // namespace
}  // namespace Tovak::Tasks
