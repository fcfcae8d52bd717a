#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/LocalBackend.h"
#include "backend/StudioRelay.h"
#include "backend/areas/ChatArea.h"
#include "backend/areas/HostArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/areas/StudioArea.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/RoundState.pb.h"

namespace Tovak::Backend {
namespace {

struct StudioAreaTest : ::testing::Test {
    StudioAreaTest() { backend.Area<HostArea>().AllowHostDevice("host-device-1", "h1", "Anna Host"); }

    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
    // The next rounds' starts the relay tells between rounds (the play program's video break).
    std::vector<std::string> breaks;
    StudioRelay relay{backend.Area<StudioArea>(), backend.Room(), backend.Area<ChatArea>(), driver.Loop(),
                      [this](Core::DateTime next) { breaks.push_back(next.ToIsoString()); }};
};

// The studio takes a command only from a listed host's token and a body it can read; nothing else reaches the
// room.
TEST_F(StudioAreaTest, OnlyAListedHostsTokenDrivesTheRoom) {
    const std::string host = Testing::LogInHostDevice(driver, transport, backend, "host-device-1");
    const std::string unlisted = Testing::LogInHostDevice(driver, transport, backend, "someone-else");
    ASSERT_FALSE(host.empty());
    ASSERT_FALSE(unlisted.empty());
    struct Case {
        const char* what;
        std::string token;
        std::string body;
        long status;
    };
    const std::vector<Case> cases = {
        {"no token", "", R"({"number": 5})", 403},
        {"the player's session token", backend.SessionToken(), R"({"number": 5})", 403},
        {"an unlisted device's host token", unlisted, R"({"number": 5})", 403},
        {"a listed host, a ball off the board", host, R"({"number": 76})", 400},
        {"a listed host, no JSON", host, "ball 5", 400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            Testing::SendAs(driver, transport, backend, c.token, "POST", "studio/ball", c.body).statusCode,
            c.status)
            << c.what;
    }
    driver.Step();
    EXPECT_TRUE(backend.Room().BallsCalled().empty());
    EXPECT_FALSE(relay.HostDriving());

    EXPECT_EQ(Testing::SendAs(driver, transport, backend, host, "POST", "studio/ball", R"({"number": 5})")
                  .statusCode,
              200);
    driver.Step();
    EXPECT_EQ(backend.Room().BallsCalled(), std::vector<int>{5});
    EXPECT_TRUE(relay.HostDriving());
    driver.RunFor(Core::TimeSpan::FromSeconds(StudioRelay::LeaseSeconds), 10);
    EXPECT_FALSE(relay.HostDriving()) << "the lease ends 30 s after the host's last command";
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

// Each command's answer is the round's bingos left once the commands taken so far are played: the others'
// bingos the host sent, a bingo won in the room meanwhile (the player's), and the pool again after a round's
// end.
TEST_F(StudioAreaTest, EachAnswerCarriesTheRoundsBingosLeftOnceTheCommandsArePlayed) {
    const std::string host = Testing::LogInHostDevice(driver, transport, backend, "host-device-1");
    const auto send = [&](const char* action, const std::string& body) {
        const Net::HttpTransferOutcome outcome =
            Testing::SendAs(driver, transport, backend, host, "POST", std::string("studio/") + action, body);
        EXPECT_EQ(outcome.statusCode, 200) << action;
        return nlohmann::json::parse(outcome.body, nullptr, false).value("bingoLeft", -1);
    };
    const int pool = RoomArea::BingosPerRound;
    EXPECT_EQ(send("ball", R"({"number": 5})"), pool);
    EXPECT_EQ(send("others-bingo", R"({"name": "Mara", "level": 17})"), pool - 1)
        << "before the room plays it";
    EXPECT_EQ(send("others-bingo", R"({"name": "Ivy", "level": 42})"), pool - 2);
    driver.Step();
    EXPECT_EQ(backend.Room().BingosLeft(), pool - 2);
    backend.Room().CallOthersBingo("Guest 1");
    driver.Step();
    EXPECT_EQ(send("ball", R"({"number": 6})"), pool - 3) << "the room's bingo counts too";
    EXPECT_EQ(send("round-end", R"({"next": "2030-01-01T00:00:00.000Z", "prizes": [500]})"), pool);
    EXPECT_EQ(send("others-bingo", R"({"name": "Mara", "level": 17})"), pool - 1) << "the next round's";
}

// A host's round ends in the room by its round end, or by a round start while its balls are called (a host
// joining mid-round): either way the room's round is over and the break to the start given is told.
TEST_F(StudioAreaTest, EveryRoundAHostEndsTellsTheBreakToTheNextStart) {
    const std::string host = Testing::LogInHostDevice(driver, transport, backend, "host-device-1");
    struct Case {
        const char* what;
        const char* action;
        const char* body;
    };
    const std::vector<Case> cases = {
        {"a round end", "round-end", R"({"next": "2030-01-01T00:00:45.000Z", "prizes": [500]})"},
        {"a round start while balls are called", "round-start", R"({"start": "2030-01-01T00:01:45.000Z"})"},
    };
    for (const Case& c : cases) {
        backend.Room().CallBall(9);
        const std::string round = backend.Room().RoundId();
        breaks.clear();
        const std::string path = std::string("studio/") + c.action;
        ASSERT_EQ(Testing::SendAs(driver, transport, backend, host, "POST", path, c.body).statusCode, 200)
            << c.what;
        driver.Step();
        EXPECT_NE(backend.Room().RoundId(), round) << c.what << ": the round is over";
        ASSERT_EQ(breaks.size(), 1u) << c.what;
        EXPECT_EQ(breaks[0], backend.Room().RoundStartIso()) << c.what;
    }
}

}  // namespace
}  // namespace Tovak::Backend
