/*
 * Checks when and on which thread the local and the scripted messaging report, with a TestDriver
 * stepping the frames by hand. Each test registers handlers or makes requests that append to a
 * list or bump a counter, steps the driver, then compares the outcome. Calls only queue work, so
 * what is recorded changes during a step. Where the SDK's own thread matters, a real std::thread
 * plays it and is joined before the step.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/TestDriver.h"
#include "platform/push/testing/FakePushMessaging.h"
#include "platform/push/LocalPushMessaging.h"

namespace Tovak::Push {
namespace {

using Core::Liveness;
using Core::TestDriver;

TEST(PushTests, LocalHasNoTokenAndNoEvents) {
    TestDriver driver;
    LocalPushMessaging push;
    int events = 0;
    const auto token = push.TokenReceived().Add([&](const std::string&) { ++events; });
    const auto message = push.MessageReceived().Add([&](const PushMessage&) { ++events; });
    Liveness owner;
    std::vector<std::string> answers;
    push.RequestToken(owner.Token(),
                      [&](const PushTokenResult& r) { answers.push_back("token: " + r.error); });
    push.SubscribeToTopic("all", owner.Token(),
                          [&](const std::string& error) { answers.push_back("topic: " + error); });
    push.CheckDependencies(owner.Token(),
                           [&](const std::string& status) { answers.push_back("check: " + status); });
    {
        // This owner dies at the closing brace, before a frame has run, so its answer must be
        // dropped: "late" is missing from the list expected below.
        Liveness gone;
        push.RequestToken(gone.Token(), [&](const PushTokenResult&) { answers.push_back("late"); });
    }
    EXPECT_TRUE(answers.empty());
    // One frame would be enough for the answers; stepping three also shows that none is repeated,
    // since the whole list is compared.
    driver.StepFrames(3);
    EXPECT_EQ(answers, (std::vector<std::string>{"token: no token on this platform",
                                                 "topic: no token on this platform",
                                                 "check: no token on this platform"}));
    EXPECT_EQ(events, 0);
    push.TokenReceived().Remove(token);
    push.MessageReceived().Remove(message);
}

TEST(PushTests, FakeReportsFromTheSdksThreadReachTheMainThreadInTheNextFrame) {
    TestDriver driver;
    FakePushMessaging push;
    std::vector<std::string> seen;
    const auto tokens = push.TokenReceived().Add([&](const std::string& token) {
        EXPECT_TRUE(driver.Loop().IsMainThread());
        seen.push_back("token " + token);
    });
    const auto messages = push.MessageReceived().Add([&](const PushMessage& message) {
        EXPECT_TRUE(driver.Loop().IsMainThread());
        seen.push_back((message.openedByPlayer ? "tap " : "foreground ") + message.data.at("deeplink"));
    });
    Liveness owner;
    // No token result is set, so this request stays held until CompleteTokenRequests on the other
    // thread.
    push.RequestToken(owner.Token(), [&](const PushTokenResult& r) { seen.push_back("request " + r.token); });

    std::thread sdk([&] {
        push.ReceiveToken("t-1");
        push.ReceiveMessage({"m-1", "Title", "Body", {{"deeplink", "vandrel://a"}}, false, "", ""});
        push.ReceiveMessage({"m-2", "Title", "Body", {{"deeplink", "vandrel://b"}}, true, "", ""});
        push.CompleteTokenRequests({"t-1", ""});
    });
    // Joining first means the reports are all queued before the step, and seen is read with no
    // other thread running.
    sdk.join();
    EXPECT_TRUE(seen.empty()) << "nothing runs on the SDK's thread";
    driver.Step();

    // The order is that of the calls on the other thread: the request was made first but is
    // answered last.
    EXPECT_EQ(seen, (std::vector<std::string>{"token t-1", "foreground vandrel://a", "tap vandrel://b",
                                              "request t-1"}));
    EXPECT_EQ(push.TokenRequestCount(), 1);
    push.TokenReceived().Remove(tokens);
    push.MessageReceived().Remove(messages);
}

TEST(PushTests, FakeAnswersScriptedTokensAndTopics) {
    TestDriver driver;
    FakePushMessaging push;
    Liveness owner;
    push.SetTokenResult(PushTokenResult{"", "SERVICE_NOT_AVAILABLE"});
    push.SetTopicError("topic refused");
    std::vector<std::string> seen;
    push.RequestToken(owner.Token(), [&](const PushTokenResult& r) { seen.push_back(r.error); });
    push.SubscribeToTopic("all", owner.Token(), [&](const std::string& error) { seen.push_back(error); });
    push.CheckDependencies(owner.Token(), [&](const std::string& status) { seen.push_back(status); });
    // Changed between two checks in the same frame: the first still gets "Available", so the
    // status is the one set when the check was asked for.
    push.SetDependencyStatus("UnavailableMissing");
    push.CheckDependencies(owner.Token(), [&](const std::string& status) { seen.push_back(status); });
    driver.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"SERVICE_NOT_AVAILABLE", "topic refused", "Available",
                                              "UnavailableMissing"}));
    EXPECT_EQ(push.Topics(), (std::vector<std::string>{"all"}));
}

TEST(PushTests, ReportsForAFakeThatIsGoneAreDropped) {
    TestDriver driver;
    int events = 0;
    {
        FakePushMessaging push;
        const auto handler = push.TokenReceived().Add([&](const std::string&) { ++events; });
        std::thread sdk([&] { push.ReceiveToken("t-1"); });
        sdk.join();
        // Removed while the event still exists, as it is a member of the fake.
        push.TokenReceived().Remove(handler);
    }
    // The queued report comes due only here, after the fake has been destroyed.
    driver.Step();
    EXPECT_EQ(events, 0);
}

}  // namespace
}  // namespace Tovak::Push
