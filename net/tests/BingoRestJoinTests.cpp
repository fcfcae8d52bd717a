/*
 * Runs the join over the real session and HTTP layer, with one loopback server for the REST calls
 * and another for the socket. The fixture logs in as a guest first, because the session's token
 * goes into both the socket address and the bearer header. The tests then follow one join that
 * succeeds and one that the REST server refuses.
 */
#include <gtest/gtest.h>

#include "framework/api/HttpApiErrorException.h"
#include "net/tests/BingoApiTestSupport.h"
#include "net/tests/SessionTestSupport.h"
#include "platform/rx/Exceptions.h"

namespace Tovak::Net::Testing {
namespace {

// The bingo API over the real session: the REST join goes through the HTTP layer to the loopback HTTPS
// server.
class BingoRestJoinTest : public SessionTest {
protected:
    // The log-in answer has to be scripted before LogInAsGuest asks for it, and the bingo service
    // is given the session only once it is logged in.
    BingoRestJoinTest() {
        AnswerLogIn(server, Authorized("session-token", "p1", Now().AddHours(1)));
        LogInAsGuest();
        RoomApiServices room{std::make_shared<Framework::FakeInventoryViewModel>(),
                             std::make_shared<Framework::FakeApplicationService>(),
                             {},
                             {}};
        // A fixed seed makes the service's random draws the same in every run.
        BingoApiServices bingo{
            {}, std::make_shared<Framework::JsonSerializer>(), std::make_shared<Core::Random>(3), {}};
        bingoApi = std::make_shared<BingoApiService>(std::move(room), std::move(bingo));
        bingoApi->Init(session, http);
        bingoApi->Initialize();
    }
    // The subscriptions go first, so that disposing the service can't report into the recorder;
    // both happen before the members are destroyed.
    ~BingoRestJoinTest() override {
        subscriptions.Dispose();
        bingoApi->Dispose();
    }

    // The order of these members matters: the address scope reads the server's URL, so the server
    // must be built first. Both exist before the constructor body creates the service.
    LoopbackWebSocketServer socketServer;
    RoomSocketAddressScope socketAddress{socketServer.BaseUrl()};
    std::shared_ptr<BingoApiService> bingoApi;
    Rx::CompositeDisposable subscriptions;
    Rx::Testing::Recorder<Rx::Unit> join;
};

TEST_F(BingoRestJoinTest, TheJoinPostsOnceTheSocketIsOpenAndAppliesTheReply) {
    auto reply = JoinReply("7");
    reply->set_agora_token("video-secret");
    server.Script("/games/7/join", {ScriptStep::Answer(ScriptedReply::Protobuf(*reply))});
    int joined = 0;
    auto c = bingoApi->GameJoined().Connect([&](const std::shared_ptr<Api::RoundState>&) { ++joined; });
    join.Watch(bingoApi->JoinGame("7")).AddTo(subscriptions);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return join.Ended(); }));

    // On failure the recorded join error is printed, which tells more than a wrong count.
    ASSERT_EQ(join.values.size(), 1u) << (join.errors.empty() ? "" : join.errors[0]);
    EXPECT_EQ(joined, 1);
    const auto requests = server.RequestsTo("/games/7/join");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].Header("authorization"), "Bearer session-token");
    // The same session token is in the query here and in the authorization header above.
    EXPECT_EQ(socketServer.UpgradeTargets().at(0), "/?game_id=7&token=session-token&source=client");
    EXPECT_EQ(bingoApi->AgoraToken(), "video-secret");
    for (const std::string& line : LogTexts()) {
        EXPECT_EQ(line.find("video-secret"), std::string::npos) << line;
    }
}

TEST_F(BingoRestJoinTest, AClientErrorOfTheRestJoinFailsItAtOnce) {
    server.Script("/games/7/join", {ScriptStep::Answer(404)});
    join.Watch(bingoApi->JoinGame("7")).AddTo(subscriptions);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return join.Ended(); }));

    ASSERT_EQ(join.errors.size(), 1u);
    EXPECT_TRUE(Rx::IsError<Framework::HttpApiErrorException>(join.lastError));
    EXPECT_EQ(server.RequestsTo("/games/7/join").size(), 1u);
    // Each attempt opens its own socket, so a single upgrade confirms that the 404 was not
    // retried.
    EXPECT_EQ(socketServer.UpgradeTargets().size(), 1u);
}

}  // namespace
}  // namespace Tovak::Net::Testing
