// Tasks as services and views use them: work started on the owner's cancellation token, which the
// owner cancels before it disposes its dispose list.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/rx/Subject.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/ToTask.h"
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

    // The server's ticks, a hot stream as the socket gives them.
    Rx::Subject<int>& ServerTicks() { return serverTicks_; }
    int Ticks() const { return ticks_; }

private:
    // Waits one second of game time, then a frame, then the next server tick; until cancelled or
    // until the server's stream ends.
    Task<> RunAsync(CancellationToken token) {
        while (true) {
            Outcome<> waited = co_await Try(Delay(TimeSpan::FromSeconds(1), token));
            if (waited.IsCanceled()) {
                log_.push_back("task saw cancellation");
                co_return;
            }
            co_await NextFrame(token);
            const std::optional<int> tick = co_await ToTask(serverTicks_.AsObservable(), token);
            if (!tick) {
                log_.push_back("ticks ended");
                co_return;
            }
            ticks_ += *tick;
            log_.push_back("tick " + std::to_string(ticks_));
        }
    }

    std::vector<std::string>& log_;
    std::vector<std::function<void()>> disposeWithService_;
    CancellationTokenSource cancelWithService_;
    Rx::Subject<int> serverTicks_;
    int ticks_ = 0;
};

// Runs the service's delay and its frame, so that it waits for the next server tick.
void PassDelayAndFrame(TestDriver& driver) {
    driver.RunFor(TimeSpan::FromSeconds(1));
    driver.Step();
}

TEST(ServiceFlowTests, LoopOfDelayFrameAndValueRunsUntilTheServiceIsDisposed) {
    TestDriver driver;
    std::vector<std::string> log;
    TickerService service(log);
    service.Initialize();

    PassDelayAndFrame(driver);
    service.ServerTicks().OnNext(5);
    EXPECT_EQ(service.Ticks(), 5);
    // A tick while the service waits for its delay is not its next tick.
    service.ServerTicks().OnNext(100);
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
        {"waiting for the stream's value", [](TestDriver& d, TickerService&) { PassDelayAndFrame(d); }},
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
            EXPECT_FALSE(service.ServerTicks().HasObservers());
            service.ServerTicks().OnNext(5);
            EXPECT_EQ(service.Ticks(), 0);
        }
        driver.StepFrames(3);
        EXPECT_EQ(log, (std::vector<std::string>{"subscription disposed"}));
        EXPECT_EQ(console.Count(Core::ConsoleLevel::Exception), 0u);
    }
}

TEST(ServiceFlowTests, StreamThatEndsWithoutAValueEndsTheLoopQuietly) {
    TestDriver driver;
    std::vector<std::string> log;
    TickerService service(log);
    service.Initialize();
    PassDelayAndFrame(driver);
    service.ServerTicks().OnNext(2);
    PassDelayAndFrame(driver);
    service.ServerTicks().OnCompleted();
    driver.RunFor(TimeSpan::FromSeconds(3));
    service.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"tick 2", "ticks ended", "subscription disposed"}));
}

}  // namespace
}  // namespace Tovak::Tasks
