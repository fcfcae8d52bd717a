/*
 * Completes one download handle twice and checks that the second call tells the subscriber
 * nothing, while progress, set to 0.4 before, ends at exactly 1.
 */
#include <gtest/gtest.h>

#include "slots/contracts/ISlotContainerViewModel.h"

namespace Tovak::Application {
namespace {

TEST(SlotDownloadHandleTest, CompletesOnceAtFullProgress) {
    SlotDownloadHandle handle;
    handle.progress = 0.4f;
    int completed = 0;
    const Core::EventHandlerId id = handle.completed.Add([&] { ++completed; });
    (void)id;
    EXPECT_FALSE(handle.isDone);
    handle.Complete();
    handle.Complete();
    EXPECT_TRUE(handle.isDone);
    EXPECT_EQ(handle.progress, 1);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Tovak::Application
