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
    HttpTransferOutcome Send(const std::string& path) {
        std::optional<HttpTransferOutcome> outcome;
        transport.Start({server.BaseUrl() + path, "GET", {}, std::nullopt},
                        [&](HttpTransferOutcome done) { outcome = std::move(done); });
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
