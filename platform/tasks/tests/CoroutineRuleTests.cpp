// Keeps the two coroutine rules of the code base honest under AddressSanitizer: no braced temporary
// of an aggregate inside a co_await expression (GCC 12 destroys it twice), and no co_await inside
// a catch block (catch, keep the error, await after the block; Try does it in one step).
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Detail/FrameWaitAwaiter.h"
#include "platform/tasks/Detail/JoinAwaiter.h"
#include "platform/tasks/Detail/StreamAwaiter.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Outcome.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Try.h"
#include "platform/tasks/WhenAny.h"

namespace Tovak::Tasks {
namespace {

using Core::TestDriver;
using Core::TimeSpan;

// Awaiters and the values handed to or out of awaits have constructors, so a braced temporary of
// them is not an aggregate and is destroyed once.
static_assert(!std::is_aggregate_v<Detail::FrameWaitAwaiter>);
static_assert(!std::is_aggregate_v<Detail::JoinAwaiter>);
static_assert(!std::is_aggregate_v<Detail::StreamAwaiter<std::string>>);
static_assert(!std::is_aggregate_v<Detail::TaskAwaiter<std::string>>);
static_assert(!std::is_aggregate_v<Detail::PromiseBase::FinalAwaiter>);
static_assert(!std::is_aggregate_v<WhenAnyResult<std::string>>);
static_assert(!std::is_aggregate_v<Outcome<std::string>>);
static_assert(!std::is_aggregate_v<CancellationToken>);
static_assert(!std::is_aggregate_v<TimeSpan>);

// An option type as callers write them: constructed, with a member on the heap.
class Greeting {
public:
    Greeting(std::string text, int repeat) : text_(std::move(text)), repeat_(repeat) {}
    std::string Text() const {
        std::string result;
        for (int i = 0; i < repeat_; ++i) {
            result += text_;
        }
        return result;
    }

private:
    std::string text_;
    int repeat_;
};

// A plain aggregate, as a caller might have one: it is built into a named local first.
struct Plain {
    std::string text;
    int repeat;
};

Task<std::string> Greet(Greeting greeting, CancellationToken token) {
    co_await NextFrame(token);
    co_return greeting.Text();
}

Task<std::string> BracedArguments(CancellationToken token) {
    const std::string longText(64, 'x');
    std::string result = co_await Greet(Greeting{longText, 2}, CancellationToken{token});
    co_await Delay(TimeSpan{10'000}, CancellationToken{});
    const Plain plain{std::string(64, 'y'), 1};
    result += co_await Greet(Greeting(plain.text, plain.repeat), token);
    const auto [index, value] =
        co_await WhenAny(FromResult(std::string(64, 'z')), Greet(Greeting{"w", 1}, token));
    co_return result + value + std::to_string(index);
}

TEST(CoroutineRuleTests, BracedValuesOfConstructedTypesSurviveTheAwait) {
    TestDriver driver;
    CancellationTokenSource source;
    Task<std::string> task = BracedArguments(source.Token());
    driver.StepFrames(4);
    EXPECT_EQ(task.Result(), std::string(128, 'x') + std::string(64, 'y') + std::string(64, 'z') + "0");
}

Task<std::string> FailsWith(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

// The error is caught and kept; the awaiting comes after the catch block.
Task<std::string> CatchThenAwait(std::vector<std::string>& log) {
    std::exception_ptr kept;
    try {
        co_await FailsWith(std::string(64, 'e'));
    } catch (const std::exception&) {
        kept = std::current_exception();
    }
    if (kept) {
        co_await NextFrame();
        log.push_back("awaited after the catch");
    }

    // The same in one step with Try.
    Outcome<std::string> outcome = co_await Try(FailsWith("second"));
    if (!outcome.Succeeded()) {
        co_await Delay(TimeSpan::FromSeconds(0.1));
        log.push_back("awaited after Try");
    }
    try {
        std::rethrow_exception(kept);
    } catch (const std::runtime_error& error) {
        co_return std::string(error.what()) + "/" + (outcome.IsFaulted() ? "faulted" : "?");
    }
}

TEST(CoroutineRuleTests, ErrorCaughtBeforeAnAwaitIsKeptAcrossIt) {
    TestDriver driver;
    std::vector<std::string> log;
    Task<std::string> task = CatchThenAwait(log);
    driver.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_EQ(log, (std::vector<std::string>{"awaited after the catch", "awaited after Try"}));
    EXPECT_EQ(task.Result(), std::string(64, 'e') + "/faulted");
}

TEST(CoroutineRuleTests, TryGivesTheValueOrTheErrorWithoutThrowing) {
    TestDriver driver;
    Outcome<int> value = Try(FromResult(4)).Result();
    EXPECT_TRUE(value.Succeeded());
    EXPECT_EQ(value.Value(), 4);

    Outcome<> canceled = Try(FromCanceled()).Result();
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_FALSE(canceled.IsFaulted());
    EXPECT_THROW(canceled.Rethrow(), OperationCanceledException);

    // A cancelled wait that is not an error.
    CancellationTokenSource source;
    Task<Outcome<>> wait = Try(Delay(TimeSpan::FromSeconds(3), source.Token()));
    source.Cancel();
    EXPECT_TRUE(wait.Result().IsCanceled());
}

}  // namespace
}  // namespace Tovak::Tasks
