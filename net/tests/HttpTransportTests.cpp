#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/HttpTransport.h"
#include "net/testing/LoopbackHttpsServer.h"
#include "platform/core/IoActivity.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Net::Testing {
namespace {

// The transport alone against the loopback server, which keeps its connections alive between replies.
class HttpTransportTest : public ::testing::Test {
protected:
    HttpTransferOutcome Send(const std::string& path, const std::string& method = "GET",
                             HttpResend resend = HttpResend::IfIdempotent) {
        std::optional<HttpTransferOutcome> outcome;
        HttpTransferRequest request{server.BaseUrl() + path, method, {}, std::nullopt};
        request.resend = resend;
        transport.Start(std::move(request), [&](HttpTransferOutcome done) { outcome = std::move(done); });
        EXPECT_TRUE(driver.PumpIoUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(HttpTransferOutcome{});
    }

    Core::TestDriver driver;
    LoopbackHttpsServer server;
    HttpTransport transport{HttpTransportOptions{server.CertificatePem(), false}};
};

// A request after a reply goes over the connection kept from it. When the server closes that connection
// without a reply, the request is sent once more over a new one; a new connection closed in its turn ends
// the transfer, delivered, with no third attempt.
TEST_F(HttpTransportTest, AKeptConnectionTheServerClosesIsReplacedOnce) {
    server.Script("/first", {ScriptStep::Answer(ScriptedReply{200, "text/plain", "one"})});
    server.Script("/again",
                  {ScriptStep::Close(), ScriptStep::Answer(ScriptedReply{200, "text/plain", "two"})});
    server.Script("/lost", {ScriptStep::Close()});

    const HttpTransferOutcome first = Send("first");
    EXPECT_FALSE(first.transportFailed) << first.errorText;
    EXPECT_EQ(first.statusCode, 200);
    EXPECT_EQ(first.contentType, "text/plain");
    EXPECT_EQ(first.body, "one");

    const HttpTransferOutcome again = Send("again");
    EXPECT_FALSE(again.transportFailed) << again.errorText;
    EXPECT_EQ(again.body, "two");
    EXPECT_EQ(server.RequestsTo("/again").size(), 2u);

    const HttpTransferOutcome kept = Send("first");
    EXPECT_EQ(kept.body, "one");

    const HttpTransferOutcome lost = Send("lost");
    EXPECT_TRUE(lost.transportFailed);
    EXPECT_TRUE(lost.delivered);
    EXPECT_EQ(lost.errorText, "Empty reply from server");
    EXPECT_EQ(server.RequestsTo("/lost").size(), 2u);
    // The network thread ends a transfer's I/O just after it posts the outcome.
    EXPECT_TRUE(driver.PumpIoUntil([] { return Core::IoActivity::InFlight() == 0; }));
}

// A request written whole on a kept connection that the server then closes without a reply: the server may
// have acted on it. It goes out once more on a new connection only when a repeat changes nothing (GET, HEAD)
// or its caller allows it; otherwise it ends delivered with no reply, written once, whatever its verb.
TEST_F(HttpTransportTest, AfterAKeptConnectionClosesUnansweredOnlyARepeatableRequestIsWrittenAgain) {
    struct Case {
        const char* method;
        HttpResend resend;
        bool writtenAgain;
    };
    const std::vector<Case> cases = {
        {"GET", HttpResend::IfIdempotent, true},   {"HEAD", HttpResend::IfIdempotent, true},
        {"POST", HttpResend::IfIdempotent, false}, {"POST", HttpResend::Allowed, true},
        {"POST", HttpResend::Never, false},        {"GET", HttpResend::Never, false},
    };
    server.Script("/first", {ScriptStep::Answer(ScriptedReply{200, "text/plain", "one"})});
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& c = cases[index];
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(static_cast<int>(c.resend)));
        const std::string path = "case-" + std::to_string(index);
        server.Script("/" + path,
                      {ScriptStep::Close(), ScriptStep::Answer(ScriptedReply{200, "text/plain", "again"})});
        ASSERT_EQ(Send("first").body, "one");
        const HttpTransferOutcome outcome = Send(path, c.method, c.resend);

        const std::vector<RecordedRequest> written = server.RequestsTo("/" + path);
        ASSERT_FALSE(written.empty());
        EXPECT_GT(written[0].onConnection, 1u) << "sent on the connection kept from the first reply";
        EXPECT_EQ(written.size(), c.writtenAgain ? 2u : 1u);
        EXPECT_TRUE(outcome.delivered);
        if (c.writtenAgain) {
            EXPECT_FALSE(outcome.transportFailed) << outcome.errorText;
            EXPECT_EQ(outcome.statusCode, 200);
            EXPECT_EQ(written[1].onConnection, 1u) << "on a new connection";
        } else {
            EXPECT_TRUE(outcome.transportFailed);
            EXPECT_EQ(outcome.errorText, "Empty reply from server");
        }
    }
    EXPECT_TRUE(driver.PumpIoUntil([] { return Core::IoActivity::InFlight() == 0; }));
}

// Held replies on two connections at once: a time-out reports itself, delivered, and a cancel reports
// nothing; the server's late replies reach no one, and the next request still gets its own reply.
TEST_F(HttpTransportTest, ATimedOutOrCancelledTransferEndsAtOnceAndLeavesTheNextOneItsReply) {
    server.Script("/held", {ScriptStep::Hold()});
    server.Script("/next", {ScriptStep::Answer(ScriptedReply{200, "", "next"})});
    std::vector<HttpTransferOutcome> outcomes;
    const auto timedOut = transport.Start({server.BaseUrl() + "held", "POST", {}, std::string("a")},
                                          [&](HttpTransferOutcome done) { outcomes.push_back(done); });
    const auto cancelled = transport.Start({server.BaseUrl() + "held", "POST", {}, std::nullopt},
                                           [&](HttpTransferOutcome done) { outcomes.push_back(done); });
    ASSERT_TRUE(driver.PumpIoUntil([&] { return server.HeldCount() == 2; }));
    transport.TimeOut(timedOut);
    transport.Cancel(cancelled);
    ASSERT_TRUE(
        driver.PumpIoUntil([&] { return outcomes.size() == 1 && Core::IoActivity::InFlight() == 0; }));
    EXPECT_TRUE(outcomes[0].transportFailed);
    EXPECT_TRUE(outcomes[0].delivered);
    EXPECT_EQ(outcomes[0].errorText, "Timeout was reached");
    server.Release(ScriptedReply{200, "", "late"});

    EXPECT_EQ(Send("next").body, "next");
    EXPECT_EQ(outcomes.size(), 1u);
    const std::vector<RecordedRequest> held = server.RequestsTo("/held");
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0].body, "a");
    EXPECT_EQ(held[1].Header("content-length"), "0");
}

}  // namespace
}  // namespace Tovak::Net::Testing
