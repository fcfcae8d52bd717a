/*
 * Follows posted work from any thread into the queue and on to the main thread, where a frame or a
 * direct drain runs it. TestDriver supplies the loop that PostToMainThread finds, and the thread
 * that builds the driver counts as the main one. The tests step that loop by hand, so each can
 * look at the state between a post and its drain. A weak_ptr to something the work holds shows
 * when the queue lets go of it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/Liveness.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Core {
namespace {

TEST(MainThreadQueueTests, PostsFromFourThreadsKeepEachThreadsOrderAndRunOnTheMainThread) {
    constexpr int Threads = 4;
    constexpr int PerThread = 2000;
    TestDriver driver;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Touched only on the main thread, by the posted work.
    std::vector<std::vector<int>> seen(Threads);
    int ranElsewhere = 0;
    int ranOutsideDrain = 0;

    std::vector<std::thread> posters;
    for (int t = 0; t < Threads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) {
                PostToMainThread([&, t, i] {
                    ranElsewhere += std::this_thread::get_id() != mainThread ? 1 : 0;
                    ranOutsideDrain += driver.Loop().CurrentPhase() != FramePhase::QueueDrain ? 1 : 0;
                    seen[t].push_back(i);
                });
            }
        });
    }
    // Counted afresh at each test of the condition; it lives outside the lambda so that a failure
    // can print how much had arrived.
    std::size_t total = 0;
    // Frames run while the four threads are still posting, so posts and drains overlap. The limit
    // of frames ends the wait if any of the 8,000 posts got lost.
    const bool done = driver.RunUntil(
        [&] {
            total = 0;
            for (const auto& list : seen) {
                total += list.size();
            }
            return total == Threads * PerThread;
        },
        1'000'000);
    // The join must come before the fatal assertion: that one returns from the test, and
    // destroying a thread that was not joined ends the process.
    for (auto& poster : posters) {
        poster.join();
    }
    ASSERT_TRUE(done) << total;
    EXPECT_EQ(ranElsewhere, 0);
    EXPECT_EQ(ranOutsideDrain, 0);
    for (int t = 0; t < Threads; ++t) {
        SCOPED_TRACE(t);
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(PerThread));
        // With the size already checked, value i at index i rules out lost, doubled and reordered
        // posts of that thread.
        for (int i = 0; i < PerThread; ++i) {
            ASSERT_EQ(seen[t][i], i);
        }
    }
}

TEST(MainThreadQueueTests, OwnerBoundPostsAreDroppedOnceTheOwnerIsGone) {
    enum class Owner { Alive, KilledBeforePost, KilledAfterPost, DestroyedAfterPost, NoOwner };
    struct Row {
        const char* name;
        Owner owner;
        bool runs;
    };
    const std::vector<Row> rows = {
        {"owner alive", Owner::Alive, true},
        {"owner killed before the post", Owner::KilledBeforePost, false},
        {"owner killed before the drain", Owner::KilledAfterPost, false},
        {"owner destroyed before the drain", Owner::DestroyedAfterPost, false},
        {"a default token has no owner", Owner::NoOwner, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDriver driver;
        auto owner = std::make_unique<Liveness>();
        // What the work holds; the queue must let go of it once the work ran or was dropped.
        auto captured = std::make_shared<int>(0);
        const std::weak_ptr<int> watch = captured;
        int ran = 0;
        if (row.owner == Owner::KilledBeforePost) {
            owner->Kill();
        }
        // Taken after the possible kill above, so one row posts with a token that came from an
        // owner already dead.
        const LivenessToken token = row.owner == Owner::NoOwner ? LivenessToken() : owner->Token();
        // Posted from another thread, as network callbacks are.
        std::thread poster([&, work = std::move(captured)]() mutable {
            // The capture moves on into the posted work, which leaves the queue as its only holder
            // after the join. The value held is 0, so one run adds exactly 1.
            PostToMainThread(token, [work = std::move(work), &ran] { ran += 1 + *work; });
        });
        poster.join();
        if (row.owner == Owner::KilledAfterPost) {
            owner->Kill();
        } else if (row.owner == Owner::DestroyedAfterPost) {
            owner.reset();
        }
        // Work of a dead owner is still held at this point: it is dropped by the drain, not by the
        // post or by the owner's death.
        EXPECT_FALSE(watch.expired());
        driver.Step();
        EXPECT_EQ(ran, row.runs ? 1 : 0);
        EXPECT_TRUE(watch.expired());
    }
}

TEST(MainThreadQueueTests, WorkPostedDuringADrainWaitsForTheNextFrame) {
    TestDriver driver;
    std::vector<std::string> seen;
    PostToMainThread([&] {
        seen.push_back("first");
        // If the drain also took what is posted while it runs, "second" would appear in the first
        // step, and work that posts itself again would never let a frame end.
        PostToMainThread([&] { seen.push_back("second"); });
    });
    driver.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    EXPECT_EQ(driver.Loop().Queue().Pending(), 1u);
    driver.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}

TEST(MainThreadQueueTests, ThrowingWorkIsReportedAndTheRestRuns) {
    TestDriver driver;
    ConsoleCapture console;
    std::vector<int> seen;
    PostToMainThread([&] { seen.push_back(1); });
    PostToMainThread([] { throw std::runtime_error("posted work failed"); });
    PostToMainThread([&] { seen.push_back(3); });
    // Draining directly instead of stepping a frame gives the count, which includes the work that
    // threw.
    EXPECT_EQ(driver.Loop().Queue().Drain(), 3u);
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Exception, "posted work failed"));
}

TEST(MainThreadQueueTests, PostingWithoutALoopDropsTheWork) {
    // The case depends on no loop being installed, so one left over by another test stops it here.
    ASSERT_EQ(FrameLoop::Current(), nullptr);
    auto captured = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = captured;
    PostToMainThread([work = std::move(captured)] { ++*work; });
    EXPECT_TRUE(watch.expired());
}

TEST(MainThreadQueueTests, PostingWhileTheLoopIsDestroyedIsSafe) {
    // Held by pointer so that the loop can be destroyed in the middle of the test, while the
    // poster may still be running.
    auto driver = std::make_unique<TestDriver>();
    std::atomic<bool> started{false};
    std::thread poster([&started] {
        for (int i = 0; i < 20'000; ++i) {
            PostToMainThread([] {});
            // Set only after a post has returned, so the wait below ends with at least one post
            // made.
            started.store(true, std::memory_order_release);
        }
    });
    // Frames run while posts arrive, then the loop goes away under the poster.
    driver->RunUntil([&started] { return started.load(std::memory_order_acquire); }, 1'000'000);
    driver->StepFrames(3);
    driver.reset();
    // The poster touches only the flag and the free function, never the driver, so it can be
    // joined after the driver is gone.
    poster.join();
    EXPECT_EQ(FrameLoop::Current(), nullptr);
}

}  // namespace
}  // namespace Tovak::Core
