// The tutorial's endpoints of the local back end and what the log-in reply carries of them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/areas/TutorialArea.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/GetListOfGamesResponse.pb.h"
#include "protocol/api/UpdateTutorialCheckpointRequest.pb.h"

namespace Tovak::Backend {
namespace {

// Each test gets a back end of its own, so what one test scripts or posts never shows in another.
// Requests go through the real HTTP transport, and a test reads the outcome from replies and from
// the records the area keeps.
class TutorialAreaTest : public ::testing::Test {
protected:
    // Makes the asynchronous transfer look synchronous: the completion callback fills the local
    // outcome and the driver pumps until it is there. If the pump gives up, the expectation fails
    // and a default outcome is returned, so a test goes on to its own checks instead of reading an
    // empty optional.
    Net::HttpTransferOutcome Send(const std::string& method, const std::string& path, std::string body = {}) {
        Net::HttpTransferRequest request;
        request.url = backend.Environment().ApiEndpointUri + path;
        request.method = method;
        request.headers = {"Content-Type: application/protobuf",
                           "Authorization: Bearer " + backend.SessionToken()};
        request.body = std::move(body);
        std::optional<Net::HttpTransferOutcome> outcome;
        transport.Start(request, [&](Net::HttpTransferOutcome done) { outcome = std::move(done); });
        EXPECT_TRUE(driver.PumpIoUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(Net::HttpTransferOutcome{});
    }
    // An empty authorization request is enough here. The V2 reply only wraps the response the
    // tests look at, which is returned by value because the wrapper is a local.
    Api::AuthorizationResponse LogIn() {
        Api::AuthorizationResponseV2 reply;
        const Net::HttpTransferOutcome outcome =
            Send("POST", "authorization/v2", Api::AuthorizationRequest().SerializeAsString());
        EXPECT_EQ(outcome.statusCode, 200) << outcome.body;
        EXPECT_TRUE(Api::Parse(outcome.body, reply));
        return reply.authorization_response();
    }
    TutorialArea& Area() { return backend.Area<TutorialArea>(); }

    Core::TestDriver driver;
    LocalBackend backend;
    // Declared after the back end because its options take the back end's certificate, and members
    // are initialised in order of declaration.
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
};

TEST_F(TutorialAreaTest, ANewPlayerStartsUnfinishedAndTheFinishAndCheckpointAreKept) {
    Api::AuthorizationResponse first = LogIn();
    EXPECT_FALSE(first.tutorial_finished());
    EXPECT_EQ(first.tutorial_checkpoint(), 0);
    EXPECT_FALSE(first.configs().ftue().tutorial_enabled());
    // Tests for the presence of the message: unscripted, the funnel is absent, not sent with its
    // switches off.
    EXPECT_FALSE(first.configs().has_onboarding_funnel_config());

    EXPECT_EQ(Send("POST", "profile/set-finished-tutorial").statusCode, 200);
    Api::UpdateTutorialCheckpointRequest checkpoint;
    checkpoint.set_step(1);
    EXPECT_EQ(Send("POST", "profile/set-tutorial-checkpoint", checkpoint.SerializeAsString()).statusCode,
              200);
    // Requests are recorded in order of arrival, with the step written into the text: step 1
    // becomes "checkpoint 1".
    EXPECT_EQ(Area().TutorialRequests(), (std::vector<std::string>{"finished", "checkpoint 1"}));

    // A second log-in on the same back end shows that both posts changed what it keeps for the
    // player.
    Api::AuthorizationResponse next = LogIn();
    EXPECT_TRUE(next.tutorial_finished());
    EXPECT_EQ(next.tutorial_checkpoint(), 1);
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

// A player the script has past the tutorial logs in finished, the checkpoint closed as the lobby closes it.
TEST_F(TutorialAreaTest, TheScriptsFinishedTutorialComesInTheLogIn) {
    // Sets the state directly, without a request, which is why the record of tutorial requests is
    // still empty at the end.
    Area().SetTutorialFinished();
    const Api::AuthorizationResponse logIn = LogIn();
    EXPECT_TRUE(logIn.tutorial_finished());
    EXPECT_EQ(logIn.tutorial_checkpoint(), 0);
    EXPECT_TRUE(Area().TutorialRequests().empty());
}

TEST_F(TutorialAreaTest, TheTutorialSwitchesTheFunnelAndTheFirstRoomsHostAreScripted) {
    Api::FTUE ftue;
    ftue.set_tutorial_enabled(true);
    ftue.set_name_change_step(true);
    Area().SetFtue(ftue);
    Api::OnboardingFunnelConfig funnel;
    funnel.set_ftue(true);
    funnel.set_lobby_intro(true);
    Area().SetOnboardingFunnel(funnel);
    const Api::AuthorizationResponse reply = LogIn();
    EXPECT_TRUE(reply.configs().ftue().tutorial_enabled());
    EXPECT_TRUE(reply.configs().ftue().name_change_step());
    EXPECT_TRUE(reply.configs().onboarding_funnel_config().lobby_intro());

    // Gives "no room" for an empty list, so that a missing room can't pass for a room without a
    // live host, whose id is the empty string expected further down.
    auto firstHost = [this] {
        Api::GetListOfGamesResponse list;
        EXPECT_TRUE(Api::Parse(Send("GET", "games/").body, list));
        return list.games().empty() ? std::string("no room") : list.games(0).show_config().live_host_id();
    };
    EXPECT_EQ(firstHost(), "h1");
    // Takes effect on the next list request, with no new log-in in between.
    Area().SetFirstRoomLiveHost(false);
    EXPECT_EQ(firstHost(), "");
}

}  // namespace
}  // namespace Tovak::Backend
