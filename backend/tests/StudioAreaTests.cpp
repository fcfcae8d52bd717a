#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    StudioRelay relay{backend.Area<StudioArea>(), backend.Room(), backend.Area<ChatArea>(), driver.Loop()};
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

}  // namespace
}  // namespace Tovak::Backend
