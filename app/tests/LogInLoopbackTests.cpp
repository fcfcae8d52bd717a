// The log-in scene's service over the real REST session on the loopback HTTPS server.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/LogInServiceParts.h"
#include "app/tests/ShellSessionTest.h"
#include "framework/Config.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/core/TimeZone.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/PublicConfigResponse.pb.h"

namespace Tovak::Application {
namespace {

using Net::Testing::Authorized;
using Net::Testing::ScriptedReply;
using Net::Testing::ScriptStep;

class LogInLoopbackTest : public Testing::ShellSessionTest {
protected:
    // The endpoint has to be set before Start, as the session's first requests use it. The empty
    // public configuration leaves its fields at their protobuf defaults.
    LogInLoopbackTest() {
        Framework::Config::ApiEndpointUri = endpoint;
        server.Script("/authorization/public-config",
                      {ScriptStep::Answer(ScriptedReply::Protobuf(Api::PublicConfigResponse()))});
    }
    // The service stops while the inherited session and server still exist. The configuration is
    // static, so without the reset the loopback endpoint would carry over into the next test.
    ~LogInLoopbackTest() override {
        parts.Stop();
        Framework::Config::ResetToDefaults();
    }

    // Handing over the inherited request layer sends failure reports to the loopback server, where
    // RequestsTo("/events/log") finds them, and not to the recording fake in the parts.
    void Start() { parts.Start(session, sessionStorage, http); }
    // Lets the start's loads, the device configuration and the log-in reach the server and come back.
    // A frame at a time, each followed by the loopback I/O it started.
    void RunUntil(const std::function<bool()>& done) {
        // The cap turns a condition that never comes true into a failed test instead of an endless
        // loop. A failed ASSERT leaves only this function; the calling test goes on to its own
        // checks.
        for (int frame = 0; frame < 1000 && !done(); ++frame) {
            driver.Step();
            ASSERT_TRUE(driver.PumpIo());
        }
        // Asked again because the loop also ends when its frames run out. The extra frames after
        // it give a surplus request or pop-up the chance to appear before the test counts them.
        ASSERT_TRUE(done());
        driver.StepFrames(3);
        ASSERT_TRUE(driver.PumpIo());
    }
    // Scripts a log-in answer that holds a block in place of a token. The end time travels as ISO
    // text, so the test also covers its parsing.
    void AnswerBlocked(Api::AuthorizationBlockedReason reason, Core::DateTime end) {
        Api::AuthorizationResponseV2 reply;
        reply.mutable_authorization_blocked_response()->set_reason(reason);
        reply.mutable_authorization_blocked_response()->set_expires_at(
            Framework::DateTimeUtils::GetIsoFromDateTime(end));
        AnswerLogIn(server, reply);
    }
    // Silent and guest log-ins both arrive at this path, so the count covers the two kinds
    // together.
    std::vector<Net::Testing::RecordedRequest> LogIns() const {
        return server.RequestsTo("/authorization/v2");
    }

    Testing::LogInServiceParts parts{driver};
};

TEST_F(LogInLoopbackTest, AFirstStartLogsInAsADeviceGuestAndStoresTheToken) {
    AnswerLogIn(server, Authorized("first-token", "p1", Now().AddHours(2)));
    Start();
    RunUntil([&] { return parts.LoggedIn(); });
    ASSERT_EQ(LogIns().size(), 1u);
    // With no token stored there is nothing to send as bearer.
    EXPECT_EQ(LogIns()[0].Header("authorization"), std::nullopt);
    EXPECT_EQ(Logging::GlobalContext::Get("login_type"), Logging::PropertyValue(std::string("guest")));
    EXPECT_EQ(session->Token(), "first-token");
    EXPECT_EQ(parts.preferences->GetInt(LogInService::FirstLogInKey), 1);
    EXPECT_EQ(parts.methodsShown, 0);
}

TEST_F(LogInLoopbackTest, AStoredTokenLogsInSilentlyWithItAsBearerWithoutTheScreen) {
    AnswerLogIn(server, Authorized("stored-token", "p1", Now().AddHours(2)));
    // Logs in on the session directly, before the service exists. That request is LogIns()[0], so
    // the service's own is LogIns()[1] and the expected total is two.
    LogInAsGuest();
    AnswerLogIn(server, Authorized("next-token", "p1", Now().AddHours(2)));
    Start();
    RunUntil([&] { return parts.LoggedIn(); });
    ASSERT_EQ(LogIns().size(), 2u);
    EXPECT_EQ(LogIns()[1].Header("authorization"), "Bearer stored-token");
    EXPECT_EQ(parts.methodsShown, 0);
    EXPECT_TRUE(parts.popUps->shown.empty());
}

TEST_F(LogInLoopbackTest, AnExpiredTokenLogsInSilentlyOnceAndStoresTheNewOne) {
    AnswerLogIn(server, Authorized("old-token", "p1", Now().AddSeconds(60)));
    LogInAsGuest();
    // The token lives 60 s, so after 61 s it is one second past its end when the service starts.
    driver.RunFor(Core::TimeSpan::FromSeconds(61));
    AnswerLogIn(server, Authorized("new-token", "p1", Now().AddHours(2)));
    Start();
    RunUntil([&] { return parts.LoggedIn(); });
    // The preparing log-in and one silent one: the expiry causes neither a retry nor a second
    // request.
    EXPECT_EQ(LogIns().size(), 2u);
    EXPECT_EQ(session->Token(), "new-token");
    EXPECT_EQ(sessionStorage->LoadText("ProdToken").has_value(), true);
}

// The refusals end on the log-in scene with their own pop-up and no failure report.
TEST_F(LogInLoopbackTest, BanMaintenanceAndForcedUpdateShowTheirPopUpsWithoutAReport) {
    // A fixed offset of two hours keeps UTC and local time apart on any machine, so a pop-up
    // showing the unconverted time would fail.
    Core::ScopedLocalTimeZone zone(Core::TimeZone::FixedOffset(Core::TimeSpan::FromHours(2)));
    const Core::DateTime end = Now().AddHours(2);
    struct Case {
        Api::AuthorizationBlockedReason reason;
        std::string shown;
    };
    const std::vector<Case> cases{
        {Api::ban, "Banned: " + end.ToLocalTime().ToIsoString()},
        {Api::server_maintenance_in_progress, "Maintenance: " + end.ToLocalTime().ToIsoString()},
        {Api::client_update_required, "ForceUpdate"},
    };
    for (const Case& c : cases) {
        // Each case needs a new service on the same session, and Start does not dispose the one
        // before. In the first round there is none and Stop does nothing.
        parts.Stop();
        // The fake keeps its texts across starts. Left in place, they would satisfy RunUntil
        // before the new answer had arrived.
        parts.popUps->shown.clear();
        AnswerBlocked(c.reason, end);
        Start();
        RunUntil([&] { return !parts.popUps->shown.empty(); });
        EXPECT_EQ(parts.popUps->shown, std::vector<std::string>{c.shown}) << c.shown;
        EXPECT_FALSE(parts.LoggedIn()) << c.shown;
        EXPECT_EQ(session->Token(), std::nullopt) << c.shown;
    }
    EXPECT_TRUE(server.RequestsTo("/events/log").empty());
}

TEST_F(LogInLoopbackTest, AnUnknownFailureIsReportedToTheEventsLog) {
    // A plain 500 is none of the named refusals, so it takes the path of an unknown failure: the
    // general pop-up and a report.
    server.Script("/authorization/v2", {ScriptStep::Answer(500)});
    server.Script("/events/log", {ScriptStep::Answer(200)});
    // Past the first second, in which no report goes.
    driver.RunFor(Core::TimeSpan::FromSeconds(1.1));
    Start();
    RunUntil([&] { return !server.RequestsTo("/events/log").empty(); });
    const auto reports = server.RequestsTo("/events/log");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Header("authorization"), std::nullopt);
    // The token fields are written as null, not left out, and the space after the colon comes from
    // the indented JSON.
    EXPECT_NE(reports[0].body.find("\"FacebookToken\": null"), std::string::npos) << reports[0].body;
    EXPECT_EQ(parts.popUps->shown, std::vector<std::string>{"LogInFail"});
}

TEST_F(LogInLoopbackTest, WithoutInternetAStoredTokenIsTriedTwiceThenClearedForTheScreen) {
    AnswerLogIn(server, Authorized("stored-token", "p1", Now().AddHours(2)));
    LogInAsGuest();
    // Switched off only after the stored token was fetched. From here the attempts fail before
    // they reach the server.
    parts.device->SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Start();
    RunUntil([&] { return !parts.popUps->shown.empty(); });
    EXPECT_EQ(parts.popUps->shown, std::vector<std::string>{"Error NoInternet: "});
    parts.ClosePopUps();
    driver.RunFor(Core::TimeSpan::FromSeconds(2.9));
    EXPECT_EQ(parts.popUps->shown.size(), 1u);
    // 2.9 + 0.2 = 3.1 s since the pop-up closed, just past the three seconds before the retry.
    driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
    EXPECT_EQ(parts.popUps->shown.size(), 2u);
    // The second failure alone does not drop the token; that happens once its pop-up is closed.
    EXPECT_EQ(session->Token(), "stored-token");
    parts.ClosePopUps();
    driver.StepFrames(2);
    EXPECT_EQ(session->Token(), std::nullopt);
    EXPECT_EQ(session->LoggedInWith(), std::nullopt);
    EXPECT_EQ(parts.methodsShown, 1);
    // Still only the preparing log-in, so neither offline attempt was sent.
    EXPECT_EQ(LogIns().size(), 1u);
}

}  // namespace
}  // namespace Tovak::Application
