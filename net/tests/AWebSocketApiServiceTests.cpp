/*
 * Runs the WebSocket service base against a scripted server on the loopback address. Make builds a
 * service and watches its close and error events before a connection exists, ConnectAndOpen pumps
 * the driver until the attempt ends, and each test then provokes one situation and pumps until its
 * outcome is recorded. The recorders, the log and the default server belong to the fixture, so a
 * test that connects several times has to tell its rounds apart. The fixture's destructor disposes
 * the service and pumps until no socket is still closing in the background.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "framework/api/HttpApiErrorException.h"
#include "framework/api/NetworkErrorException.h"
#include "net/AWebSocketApiService.h"
#include "net/SocketFrame.h"
#include "net/testing/FakeApplicationApiService.h"
#include "net/testing/LoopbackWebSocketServer.h"
#include "net/tests/NetTestSupport.h"
#include "platform/core/Base64.h"
#include "platform/core/IoActivity.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/ChatMessageRequest.pb.h"
#include "protocol/api/DaubWebsocketNotification.pb.h"

namespace Tovak::Net::Testing {
namespace {

using Core::TimeSpan;
using Framework::NetworkErrorException;
using Rx::Testing::Recorder;

// Shows the base's connection and frames: records each notification and may throw on one.
class FakeWebSocketService final : public AWebSocketApiService {
public:
    explicit FakeWebSocketService(WebSocketOptions options = {})
        : AWebSocketApiService("FakeWebSocketService", std::move(options)) {}

    using AWebSocketApiService::Connect;
    using AWebSocketApiService::Send;

    // The payload is kept as handed to ParseMessage: already out of its Base64, so a test can
    // parse it as protobuf directly.
    struct Parsed {
        Api::WebsocketNotificationTypes type;
        std::string payload;
    };
    std::vector<Parsed> parsed;
    // Good for one frame only: ParseMessage clears it before it throws, so the frame after that is
    // handled normally.
    bool throwNext = false;

protected:
    // Records before it may throw, so parsed also counts the frame whose handler failed.
    bool ParseMessage(Api::WebsocketNotificationTypes type, const std::string& payload) override {
        parsed.push_back(Parsed{type, payload});
        if (throwNext) {
            throwNext = false;
            throw std::runtime_error("handler failed");
        }
        return true;
    }
};

// Wraps a message as the server sends it: protobuf bytes, then Base64, then the JSON frame around
// them.
std::string Frame(const std::string& type, const google::protobuf::Message& message) {
    SocketFrame frame;
    frame.type = type;
    frame.payload = Core::Base64::Encode(Api::Encode(message));
    return frame.ToJson();
}

Api::BallCallNotification Ball(int number) {
    Api::BallCallNotification ball;
    ball.set_ball_call(number);
    ball.set_round_id("r1");
    return ball;
}

class WebSocketTest : public ::testing::Test {
protected:
    // The initializer of log uses driver and logScope, so both have to stay declared above it.
    WebSocketTest() : log(CaptureLog(logScope, driver.Clock())) {}
    ~WebSocketTest() override {
        if (service) {
            service->Dispose();
            service.reset();
        }
        // A disposed service's socket closes in the background: that ends here, with this test's frame loop.
        driver.PumpIoUntil([] { return WebSocketConnection::ClosingInBackground() == 0; });
        // The log capture ends after the pump, so it still covers the sockets that close during
        // it.
        logScope.reset();
    }

    // May be called again within a test: the new service replaces the old one, and its events go
    // to the same closes and errors recorders.
    void Make(WebSocketOptions options = {}) {
        service = std::make_shared<FakeWebSocketService>(std::move(options));
        service->Init(session, nullptr);
        service->Initialize();
        closes.Watch(service->OnClose()).AddTo(subscriptions);
        errors.Watch(service->OnError()).AddTo(subscriptions);
    }

    // Connects to the server and waits until the socket opens (or the attempt ends).
    void ConnectAndOpen(LoopbackWebSocketServer& to, const std::string& query = "?game_id=7") {
        // Clears the result of an earlier attempt. Otherwise Ended() would already be true and the
        // wait below would return at once.
        connect = {};
        connect.Watch(service->Connect(to.BaseUrl() + query)).AddTo(subscriptions);
        ASSERT_TRUE(driver.PumpIoUntil([&] { return connect.Ended(); }));
        // Only an opened socket is waited for on the server's side, since a refused one would
        // leave this wait to run out. A failed ASSERT leaves just this helper and the test goes
        // on, so a test that needs the socket can check connect.completions itself.
        if (connect.completions == 1) {
            // The server counts the connection once its side of the upgrade has finished too.
            ASSERT_TRUE(driver.PumpIoUntil([&] { return to.OpenCount() >= 1; }));
        }
    }

    bool LogHolds(const std::string& text) const {
        auto lines = log->Texts();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    Core::TestDriver driver;
    std::optional<Framework::LogScope> logScope;
    std::shared_ptr<Logging::MemoryAppender> log;
    std::shared_ptr<FakeApplicationApiService> session = std::make_shared<FakeApplicationApiService>();
    LoopbackWebSocketServer server;
    std::shared_ptr<FakeWebSocketService> service;
    Rx::CompositeDisposable subscriptions;
    Recorder<Rx::Unit> connect;
    Recorder<WebSocketCloseEvent> closes;
    Recorder<WebSocketErrorEvent> errors;
};

TEST_F(WebSocketTest, TheTokenIsPercentEncodedInTheQueryAndNeverLogged) {
    // The characters '&', '#', '+' and the space each mean something else in a URL when left bare,
    // so an unescaped token would arrive cut or changed.
    session->token = "a&b#c+d e";
    // The refusal comes first to drive the error path, where the address could reach the log and
    // the exception text.
    server.ScriptUpgrades({UpgradeStep::Refuse, UpgradeStep::Accept});
    Make();

    ConnectAndOpen(server);
    ASSERT_EQ(connect.errors.size(), 1u);
    // Copied now because the next ConnectAndOpen resets connect.
    const std::string refused = connect.errors[0];
    ConnectAndOpen(server);
    ASSERT_EQ(connect.completions, 1);
    EXPECT_TRUE(service->IsAlive());

    const auto targets = server.UpgradeTargets();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[1], "/?game_id=7&token=a%26b%23c%2Bd%20e&source=client");
    // Shows that the failure really was logged with its address, which gives the checks for the
    // missing token below their weight. They look for both the bare and the escaped form.
    EXPECT_TRUE(LogHolds("FakeWebSocketService OnError: WebSocket ws://127.0.0.1:"));
    EXPECT_FALSE(LogHolds("a&b"));
    EXPECT_FALSE(LogHolds("a%26b"));
    EXPECT_EQ(refused.find("a%26b"), std::string::npos);
}

TEST_F(WebSocketTest, ARefusedUpgradeFailsTheConnectWithANetworkErrorThenAClose) {
    server.ScriptUpgrades({UpgradeStep::Refuse});
    Make();
    ConnectAndOpen(server);

    ASSERT_EQ(connect.errors.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(connect.lastError), NetworkErrorException);
    // The close is an event of its own beside the failed connect, so it gets its own wait.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !closes.values.empty(); }));
    // 1006 is the code RFC 6455 reserves for a connection that ended without a close frame; it
    // never travels on the wire.
    EXPECT_EQ(closes.values[0].code, 1006);
    EXPECT_FALSE(closes.values[0].wasClean);
    EXPECT_FALSE(service->IsAlive());
}

// A refusal that carries the server's error body is its answer, which the caller meets as such; a 503 (the
// server did nothing and may be asked again) is a network error holding that answer, which a join tries
// again as REST does.
TEST_F(WebSocketTest, ARefusalWithTheServersErrorIsItsAnswerAndA503ANetworkError) {
    struct Case {
        int status;
        bool networkError;
    };
    Make();
    // One service makes the three attempts in turn. With 404 and 500 the HTTP error itself is
    // thrown; with 503 it has to be found inside the NetworkErrorException.
    for (const Case& c : {Case{404, false}, Case{503, true}, Case{500, false}}) {
        SCOPED_TRACE(c.status);
        server.SetRefusal(c.status, "application/json; charset=utf-8",
                          R"({"status":)" + std::to_string(c.status) + R"(,"title":"refused","code":18})");
        server.ScriptUpgrades({UpgradeStep::Refuse});
        ConnectAndOpen(server);
        ASSERT_EQ(connect.errors.size(), 1u);
        // Becomes true only where the HTTP error was found, directly or as the inner exception. A
        // network error holding something else ends in the catch-all and leaves it false.
        bool kept = false;
        try {
            std::rethrow_exception(connect.lastError);
        } catch (const NetworkErrorException& network) {
            EXPECT_TRUE(c.networkError);
            try {
                std::rethrow_exception(network.InnerException());
            } catch (const Framework::HttpApiErrorException& http) {
                EXPECT_EQ(http.StatusCode(), c.status);
                kept = true;
            } catch (...) {
            }
        } catch (const Framework::HttpApiErrorException& http) {
            EXPECT_FALSE(c.networkError);
            EXPECT_EQ(http.StatusCode(), c.status);
            kept = true;
        }
        EXPECT_TRUE(kept) << "the server's answer is kept";
        EXPECT_TRUE(LogHolds("upgrade refused: HTTP/1.1 " + std::to_string(c.status)));
    }
}

// A message over the 16 MiB limit, which the server goes on writing after the client's close 1009: the
// connection ends as that close, not as a socket error. Over TLS the client's shutdown meets the server's
// data ("application data after close notify").
TEST_F(WebSocketTest, AMessageOverTheLimitEndsAsTheClientsCloseWhateverTheServerWritesAfterIt) {
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "wss" : "ws");
        LoopbackWebSocketServer big({.tls = tls});
        // Both recorders still hold the plain round's events when the TLS round starts, and
        // values[0] has to be this round's close.
        closes = {};
        errors = {};
        // The server's own certificate is handed over as trusted, which the TLS round needs for
        // its handshake.
        Make(WebSocketOptions{big.CertificatePem()});
        ConnectAndOpen(big);
        ASSERT_EQ(connect.completions, 1);
        // 20 << 20 is 20,971,520 bytes, above the limit of 16,777,216.
        big.Send(std::string(std::size_t{20} << 20, 'x'));
        ASSERT_TRUE(driver.PumpIoUntil([&] { return !closes.values.empty(); }, std::chrono::seconds(60)));
        EXPECT_EQ(closes.values[0].code, 1009);
        // The streamed text is evaluated only when the check fails, so indexing errors.values here
        // does not touch an empty vector.
        EXPECT_TRUE(errors.values.empty()) << errors.values[0].message;
        EXPECT_FALSE(LogHolds("OnError"));
        // The service goes before the server it talks to, which is destroyed at the end of this
        // round.
        service->Dispose();
        service.reset();
    }
}

TEST_F(WebSocketTest, AConnectGivenUpBeforeTheOpenDropsTheAttempt) {
    LoopbackWebSocketServer deaf({.tls = false, .deaf = true});
    deaf.ScriptUpgrades({UpgradeStep::Hold});
    Make();
    connect.Watch(service->Connect(deaf.BaseUrl() + "?game_id=7")).AddTo(subscriptions);
    // The upgrade request has reached the server and is held there, so the attempt is truly in
    // flight when it is given up.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return deaf.HeldCount() == 1; }));
    // Disposing the subscription to Connect is what gives the attempt up; no other call is made
    // for it.
    subscriptions.Dispose();
    // The attempt given up before it opened is dropped: nothing in flight, nothing published.
    ASSERT_TRUE(driver.PumpIo());
    EXPECT_FALSE(service->IsAlive());
    EXPECT_TRUE(closes.values.empty());
}

TEST_F(WebSocketTest, FramesAreDecodedOnTheMainThreadAndBadOnesAreLoggedAndDropped) {
    Make();
    ConnectAndOpen(server);
    ASSERT_EQ(connect.completions, 1);

    const std::string ball = Frame("ball_call", Ball(17));
    struct Case {
        std::string text;
        std::string logged;
    };
    // In turn: text that is not JSON, a frame without a payload, a character outside the Base64
    // alphabet, three characters without their closing '=', and a type name in the wrong case.
    const std::vector<Case> bad = {
        {"{not json", "not a socket frame"},
        {R"({"type":"ball_call"})", "not a socket frame"},
        {R"({"type":"ball_call","payload":"AB$=","message_id":0})", "payload is not base64"},
        {R"({"type":"ball_call","payload":"CBE","message_id":0})", "payload is not base64"},
        {R"({"type":"BallCall","payload":"","message_id":0})", "Unknown notification type BallCall"},
    };
    for (const Case& item : bad) {
        server.Send(item.text);
    }
    // Extra members are ignored; the message id is read and not used.
    server.Send(R"({"message_id":9,"extra":[1],"type":"chat_mute","payload":""})");
    service->throwNext = false;
    server.Send(ball);
    // Just the two good frames reach ParseMessage. One socket keeps its frames in order, so once
    // the last is parsed the bad ones sent before it have been handled and their log lines can be
    // checked without another wait.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return service->parsed.size() == 2; }));

    for (const Case& item : bad) {
        EXPECT_TRUE(LogHolds(item.logged)) << item.text;
    }
    EXPECT_EQ(service->parsed[0].type, Api::chat_mute);
    EXPECT_EQ(service->parsed[1].type, Api::ball_call);
    Api::BallCallNotification decoded;
    ASSERT_TRUE(Api::Parse(service->parsed[1].payload, decoded));
    EXPECT_EQ(decoded.ball_call(), 17);
}

TEST_F(WebSocketTest, AThrowingHandlerDropsOnlyItsFrame) {
    Make();
    ConnectAndOpen(server);
    service->throwNext = true;
    server.Send(Frame("ball_call", Ball(1)));
    server.Send(Frame("ball_call", Ball(2)));
    // Two entries, because the failing frame is recorded as well; the second one shows that the
    // connection outlived the exception.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return service->parsed.size() == 2; }));
    EXPECT_TRUE(LogHolds("handler failed"));
}

TEST_F(WebSocketTest, ClientFramesAreCompactJsonInMemberOrderAndReportTheirWrite) {
    Make();
    ConnectAndOpen(server);
    Api::ChatMessageRequest chat;
    chat.set_message("hi \"there\"");
    chat.set_game_id("g");
    std::vector<bool> outcomes;
    service->Send("chat_msg", chat, [&](bool written) { outcomes.push_back(written); });
    // The arrival at the server and the report of the write come from different ends of the
    // connection, so both are waited for.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return server.Frames().size() == 1 && outcomes.size() == 1; }));

    // Compared as exact text: no spaces, and the members in the order type, payload, message_id.
    // The quotes in the chat text cannot disturb the JSON, as they are inside the Base64.
    EXPECT_EQ(server.Frames()[0], R"({"type":"chat_msg","payload":")" +
                                      Core::Base64::Encode(Api::Encode(chat)) + R"(","message_id":0})");
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

TEST_F(WebSocketTest, AFrameForASocketThatIsNotOpenIsReportedUnwritten) {
    Make();
    std::vector<bool> outcomes;
    service->Send("daub", Api::DaubWebsocketNotification(),
                  [&](bool written) { outcomes.push_back(written); });
    // No socket exists yet, so a step of the driver is enough here and no I/O is pumped.
    driver.Step();
    EXPECT_EQ(outcomes, std::vector<bool>{false});

    ConnectAndOpen(server);
    server.Drop();
    // The second send has to come after the service has noticed the drop, which the published
    // close shows.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !closes.values.empty(); }));
    service->Send("daub", Api::DaubWebsocketNotification(),
                  [&](bool written) { outcomes.push_back(written); });
    driver.Step();
    EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
}

TEST_F(WebSocketTest, ADropPublishesAnErrorAndAnAbnormalClose) {
    Make();
    ConnectAndOpen(server);
    server.Drop();
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !closes.values.empty(); }));
    EXPECT_EQ(closes.values[0].code, 1006);
    EXPECT_FALSE(closes.values[0].wasClean);
    EXPECT_EQ(errors.values.size(), 1u);
    EXPECT_FALSE(service->IsAlive());
}

TEST_F(WebSocketTest, AServerCloseIsCleanWithItsCodeAndReason) {
    Make();
    ConnectAndOpen(server);
    server.Close(4001, "bye");
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !closes.values.empty(); }));
    EXPECT_EQ(closes.values[0].code, 4001);
    EXPECT_EQ(closes.values[0].reason, "bye");
    EXPECT_TRUE(closes.values[0].wasClean);
}

TEST_F(WebSocketTest, CloseSocketAsyncWaitsForTheCloseHandshake) {
    Make();
    ConnectAndOpen(server);
    Recorder<Rx::Unit> closed;
    closed.Watch(service->CloseSocketAsync()).AddTo(subscriptions);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return closed.Ended(); }));
    EXPECT_EQ(closed.completions, 1);
    // No pump lies between the end of CloseSocketAsync and this check: the close event is out by
    // the time the call completes.
    ASSERT_EQ(closes.values.size(), 1u);
    EXPECT_TRUE(closes.values[0].wasClean);
    EXPECT_FALSE(service->IsAlive());
}

TEST_F(WebSocketTest, CloseSocketAsyncGivesUpAfterFiveSecondsAndPublishesAnAbnormalClose) {
    // This server accepts the upgrade, unlike the one scripted to hold it, but does not answer the
    // client's close.
    LoopbackWebSocketServer deaf({.tls = false, .deaf = true});
    Make();
    ConnectAndOpen(deaf);
    ASSERT_EQ(connect.completions, 1);
    Recorder<Rx::Unit> closed;
    closed.Watch(service->CloseSocketAsync()).AddTo(subscriptions);

    // 4.9 s and then 0.2 s more put the checks at 4.9 s and 5.1 s, on either side of the
    // five-second limit.
    driver.RunFor(TimeSpan::FromSeconds(4.9));
    EXPECT_FALSE(closed.Ended());
    EXPECT_TRUE(closes.values.empty());
    driver.RunFor(TimeSpan::FromSeconds(0.2));
    EXPECT_EQ(closed.completions, 1);
    ASSERT_EQ(closes.values.size(), 1u);
    EXPECT_EQ(closes.values[0].code, 1006);
    EXPECT_FALSE(closes.values[0].wasClean);
    EXPECT_FALSE(service->IsAlive());
}

TEST_F(WebSocketTest, SecureSocketsVerifyThePeer) {
    LoopbackWebSocketServer secure({.tls = true});
    struct Case {
        std::string trusted;
        bool opens;
    };
    // The certificate is self-signed, so the round that hands it to the service as trusted opens,
    // and the round that does not has to fail in the connect.
    for (const Case& item : {Case{secure.CertificatePem(), true}, Case{"", false}}) {
        Make(WebSocketOptions{item.trusted});
        ConnectAndOpen(secure);
        EXPECT_EQ(connect.completions == 1, item.opens);
        EXPECT_EQ(connect.errors.size() == 1, !item.opens);
        service->Dispose();
    }
}

TEST_F(WebSocketTest, PlainSocketsGoOnlyToLoopbackAddresses) {
    Make();
    // The first address is from a range reserved for documentation and is not loopback; the second
    // is loopback with a scheme that is not a WebSocket's.
    for (const std::string address : {"ws://192.0.2.1/?game_id=1", "http://127.0.0.1/?game_id=1"}) {
        connect = {};
        connect.Watch(service->Connect(address)).AddTo(subscriptions);
        // Checked without pumping: the refusal is there as soon as Connect is subscribed to.
        EXPECT_EQ(connect.errors.size(), 1u) << address;
    }
}

TEST_F(WebSocketTest, DisposalClosesALiveSocketNormallyWithoutWaiting) {
    Make();
    ConnectAndOpen(server);
    // The count is shared by the connections of the whole process, so the test compares it with
    // its own starting value.
    const std::size_t closingBefore = WebSocketConnection::ClosingInBackground();
    service->Dispose();
    EXPECT_FALSE(service->IsAlive());
    // The close ends in the background: the server sees a normal close, and nothing stays in flight.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !server.ClientCloseCodes().empty(); }));
    // 1000 is the code for a normal closure.
    EXPECT_EQ(server.ClientCloseCodes(), std::vector<std::uint16_t>{1000});
    // The socket thread posts its close before its I/O ends: wait for the post to run too.
    ASSERT_TRUE(driver.PumpIo());
    EXPECT_EQ(WebSocketConnection::ClosingInBackground(), closingBefore);
}

}  // namespace
}  // namespace Tovak::Net::Testing
