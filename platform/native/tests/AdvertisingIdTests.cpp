/*
 * Checks how a request for an advertising id is answered: through a callback that runs after the
 * request has returned, and only while the owner behind its liveness token still exists. The local
 * implementation gives neither an id nor an error text, while the fake hands back a scripted
 * result, in the next frame or when the test calls Complete. TestDriver steps stand for the frames
 * in which answers arrive.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/native/testing/FakeAdvertisingId.h"
#include "platform/native/LocalAdvertisingId.h"

namespace Tovak::Native {
namespace {

using Core::Liveness;
using Core::TestDriver;

TEST(AdvertisingIdTests, LocalAnswersNoIdAndNoErrorInTheNextFrame) {
    TestDriver driver;
    LocalAdvertisingId advertisingId;
    Liveness alive;
    std::vector<AdvertisingIdResult> results;
    advertisingId.GetAdvertisingId(alive.Token(),
                                   [&](const AdvertisingIdResult& r) { results.push_back(r); });
    EXPECT_TRUE(results.empty());
    driver.Step();
    EXPECT_EQ(results, (std::vector<AdvertisingIdResult>{{std::nullopt, ""}}));
}

TEST(AdvertisingIdTests, FakeAnswersTheScriptedResultNowOrWhenCompleted) {
    TestDriver driver;
    FakeAdvertisingId advertisingId;
    Liveness alive;
    std::vector<AdvertisingIdResult> results;
    auto collect = [&](const AdvertisingIdResult& r) { results.push_back(r); };

    advertisingId.SetResult({"38400000-8cf0-11bd-b23e-10b96e40000d", ""});
    advertisingId.GetAdvertisingId(alive.Token(), collect);
    driver.Step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].id, "38400000-8cf0-11bd-b23e-10b96e40000d");

    advertisingId.SetDeferred(true);
    advertisingId.SetResult({std::nullopt, "service unavailable"});
    advertisingId.GetAdvertisingId(alive.Token(), collect);
    {
        Liveness gone;
        // This owner ends at the closing brace while its request is still deferred. Complete
        // therefore counts two requests, but only one callback runs and results grows from 1 to 2.
        advertisingId.GetAdvertisingId(gone.Token(), collect);
    }
    driver.StepFrames(2);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(advertisingId.Complete(), 2u);
    ASSERT_EQ(results.size(), 2u) << "the request of an owner that is gone is dropped";
    EXPECT_EQ(results[1], (AdvertisingIdResult{std::nullopt, "service unavailable"}));
    // The dropped request is still counted as made. The first Complete used up the deferred ones,
    // so a second has none to answer.
    EXPECT_EQ(advertisingId.RequestCount(), 3u);
    EXPECT_EQ(advertisingId.Complete(), 0u);
}

}  // namespace
}  // namespace Tovak::Native
