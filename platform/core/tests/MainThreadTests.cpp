/*
 * Checks which thread counts as the main one: the thread that built the TestDriver while one is
 * alive, and any thread while none is. RunOnMainThread builds on that, calling its work directly
 * or posting it for the next frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "platform/core/Liveness.h"
#include "platform/core/MainThread.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Core {
namespace {

// What a call of CheckMainThread made on a worker thread gave: the refusal's message, or none.
std::optional<std::string> CheckFromWorker(const char* what) {
    std::optional<std::string> refused;
    std::thread worker([&] {
        try {
            CheckMainThread(what);
        } catch (const WrongThreadException& error) {
            // Copied into a string because the exception object ends with the handler. An
            // exception that left the thread's function would end the process.
            refused = error.what();
        }
    });
    // After the join the result can be read without a lock.
    worker.join();
    return refused;
}

TEST(MainThreadTests, AWorkerThreadIsRefusedWithAMessageThatNamesTheCall) {
    TestDriver driver;
    EXPECT_TRUE(IsMainThread());
    EXPECT_NO_THROW(CheckMainThread("Ref::Get"));
    EXPECT_EQ(CheckFromWorker("Ref::Get"), "Ref::Get was called from a thread other than the main thread");
}

TEST(MainThreadTests, EveryThreadCountsAsMainWhileNoLoopIsInstalled) {
    EXPECT_EQ(CheckFromWorker("Ref::Get"), std::nullopt);
    {
        TestDriver driver;
        EXPECT_NE(CheckFromWorker("Ref::Get"), std::nullopt);
    }
    EXPECT_EQ(CheckFromWorker("Ref::Get"), std::nullopt);
}

TEST(MainThreadTests, RunOnMainThreadRunsAtOnceOnTheMainThreadAndPostsFromAWorker) {
    TestDriver driver;
    Liveness owner;
    int ran = 0;
    RunOnMainThread(owner.Token(), [&ran] { ++ran; });
    EXPECT_EQ(ran, 1);
    std::thread worker([&] { RunOnMainThread(owner.Token(), [&ran] { ++ran; }); });
    worker.join();
    // The worker's call has returned, yet its work still waits for a frame.
    EXPECT_EQ(ran, 1);
    driver.Step();
    EXPECT_EQ(ran, 2);

    std::thread late([&] { RunOnMainThread(owner.Token(), [&ran] { ++ran; }); });
    late.join();
    // Killed between the post and the drain, the owner takes the posted work with it, so the count
    // stays at 2.
    owner.Kill();
    driver.Step();
    EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace Tovak::Core
