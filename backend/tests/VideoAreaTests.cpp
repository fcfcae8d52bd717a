// The broadcaster's stream slot of the local back end: the account's streaming right, the live show a
// granted stream is for every room socket, the streamer's stop and kick, and the stream queue's pushes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/areas/LogInArea.h"
#include "backend/areas/VideoArea.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "net/SocketFrame.h"
#include "net/WebSocketConnection.h"
#include "platform/core/Base64.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/StartStreamRequest.pb.h"
#include "protocol/api/StartStreamResponse.pb.h"
#include "protocol/api/StopStreamHostNotification.pb.h"
#include "protocol/api/StopStreamRequest.pb.h"
#include "protocol/api/StreamEntryHostNotification.pb.h"
#include "protocol/api/StreamQueuePositionChangeNotification.pb.h"

namespace Tovak::Backend {
namespace {

// One room socket and the frames it has heard.
struct Listener {
    std::unique_ptr<Net::WebSocketConnection> socket;
    std::vector<std::string> frames;
    // Index of the first frame not yet read. Frames stay in the list after reading: with three
    // heard and seen at 2, only the last is still to be read.
    std::size_t seen = 0;
};

class VideoAreaTest : public ::testing::Test {
protected:
    // Both sockets are open before a test body runs, so a push made by the test reaches the two of
    // them.
    VideoAreaTest() {
        for (Listener& listener : sockets) {
            // A local of this pass that onOpen writes to by reference, so the loop waits for the
            // socket to open before it moves on.
            bool open = false;
            Net::WebSocketHandlers handlers;
            handlers.onOpen = [&open] { open = true; };
            // Holding a reference is possible because the listeners sit in a fixed array of the
            // fixture and never move.
            handlers.onMessage = [&listener](const std::string& text) { listener.frames.push_back(text); };
            listener.socket = std::make_unique<Net::WebSocketConnection>(backend.SocketUrl(), handlers,
                                                                         Net::WebSocketOptions{});
            EXPECT_TRUE(driver.PumpIoUntil([&] { return open; }));
        }
    }

    // Encodes the message and waits for the reply through the shared helper, using the fixture's
    // own driver and transport.
    Net::HttpTransferOutcome Post(const std::string& path, const google::protobuf::Message& body) {
        return Testing::PostTo(driver, transport, backend, path, Api::Encode(body));
    }
    Net::HttpTransferOutcome StartStream() {
        Api::StartStreamRequest start;
        start.set_game_id(backend.GameId());
        return Post("zuv/start-stream", start);
    }
    // The next frame of the type on the socket, its payload read as the message.
    template <class T>
    std::optional<T> Next(Listener& listener, const std::string& type) {
        // Reads forward only. Frames of other types, and frames that don't parse, are passed over
        // and can't be asked for later, so a test must ask for types in the order in which they
        // are pushed.
        while (true) {
            // Pumps only once the frames already heard are used up. A push that arrived during an
            // earlier wait, such as the one for an HTTP reply, is therefore found without waiting.
            if (listener.seen == listener.frames.size() &&
                !driver.PumpIoUntil([&] { return listener.seen < listener.frames.size(); })) {
                ADD_FAILURE() << "no frame of " << type;
                return std::nullopt;
            }
            const std::optional<Net::SocketFrame> frame =
                Net::SocketFrame::Parse(listener.frames[listener.seen++]);
            if (frame && frame->type == type) {
                T message;
                // The payload is Base64 text around the encoded message, so it is decoded before
                // it is parsed.
                EXPECT_TRUE(Api::Parse(Core::Base64::Decode(frame->payload).value_or(""), message));
                return message;
            }
        }
    }
    // The live show's status both sockets hear next, and its host.
    void ExpectLiveShowOnEverySocket(Api::LiveShowStatus status, const std::string& hostId) {
        // Each socket has its own read position, so reading the frame on one leaves it unread on
        // the other. A failed ASSERT leaves this helper only, and the calling test carries on.
        for (Listener& listener : sockets) {
            const std::optional<Api::LiveShowNotification> show =
                Next<Api::LiveShowNotification>(listener, "live_show");
            ASSERT_TRUE(show.has_value());
            EXPECT_EQ(show->status(), status);
            EXPECT_EQ(show->host_id(), hostId);
        }
    }

    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
    // Declared last, so the sockets are destroyed before the transport, the back end and the
    // driver they rely on.
    Listener sockets[2];
};

TEST_F(VideoAreaTest, AnAccountWithoutTheRightIsRefusedWithCode26AndTheLogInTellsTheRight) {
    // Nothing has been granted yet, so this also pins down the default: a fresh account may not
    // stream.
    const Net::HttpTransferOutcome refused = StartStream();
    EXPECT_EQ(refused.statusCode, 403);
    EXPECT_NE(refused.body.find(R"("code":26)"), std::string::npos) << refused.body;
    EXPECT_FALSE(backend.Area<VideoArea>().IsStreaming());

    // Granting first and withdrawing second shows that each log-in reads the current setting. The
    // verified flag follows the same switch.
    for (const bool allowed : {true, false}) {
        backend.Area<LogInArea>().SetStreamingAllowed(allowed);
        Api::AuthorizationRequest again;
        Api::AuthorizationResponseV2 reply;
        ASSERT_TRUE(Api::Parse(Post("authorization/v2", again).body, reply));
        EXPECT_EQ(reply.authorization_response().user_can_stream(), allowed);
        EXPECT_EQ(reply.authorization_response().verified_account(), allowed);
    }
    // Another bearer than the player's session never streams, whatever the player's right.
    backend.Area<LogInArea>().SetStreamingAllowed(true);
    // Built by hand to carry a bearer of its own. The loop above ended with the right withdrawn,
    // so it is granted again first; otherwise the refusal could come from the missing right and
    // would say nothing about the bearer.
    Net::HttpTransferRequest request;
    request.url = backend.Environment().ApiEndpointUri + "zuv/start-stream";
    request.method = "POST";
    request.headers = {"Content-Type: application/protobuf", "Authorization: Bearer host-token-1"};
    request.body = Api::Encode(Api::StartStreamRequest());
    std::optional<Net::HttpTransferOutcome> outcome;
    transport.Start(request, [&](Net::HttpTransferOutcome done) { outcome = std::move(done); });
    ASSERT_TRUE(driver.PumpIoUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome->statusCode, 403);
}

TEST_F(VideoAreaTest, AGrantedStreamIsTheLiveShowForEverySocketUntilTheStreamerStopsOrIsKicked) {
    backend.Area<LogInArea>().SetStreamingAllowed(true);
    Api::StartStreamResponse granted;
    ASSERT_TRUE(Api::Parse(StartStream().body, granted));
    EXPECT_EQ(granted.agora_token(), VideoArea::StreamToken);
    ExpectLiveShowOnEverySocket(Api::LiveShowStatus::started, "player-1");

    Api::StopStreamRequest stop;
    stop.set_game_id(backend.GameId());
    ASSERT_EQ(Post("zuv/stop-stream", stop).statusCode, 200);
    // The finished show names no host, hence the empty id.
    ExpectLiveShowOnEverySocket(Api::LiveShowStatus::finished, "");
    EXPECT_FALSE(backend.Area<VideoArea>().IsStreaming());

    // Streaming again after the stop shows that the slot was freed and that the right outlasts a
    // stream.
    ASSERT_EQ(StartStream().statusCode, 200);
    ExpectLiveShowOnEverySocket(Api::LiveShowStatus::started, "player-1");
    backend.Area<VideoArea>().KickStreamer();
    // Also checks the order of the pushes: were the finished live show sent before this notice,
    // Next would pass over it here and the expectation below would find none.
    const std::optional<Api::StopStreamHostNotification> kicked =
        Next<Api::StopStreamHostNotification>(sockets[0], "stop_stream_host_notification");
    ASSERT_TRUE(kicked.has_value());
    EXPECT_EQ(kicked->reason(), Api::stop_stream_kicked);
    ExpectLiveShowOnEverySocket(Api::LiveShowStatus::finished, "");
    // A kick with nobody streaming pushes nothing.
    const std::size_t heard = sockets[0].frames.size();
    // The queue push that follows serves as a marker. Frames on one socket arrive in order, so
    // once it is heard, anything the kick had pushed would be heard too, and the count would have
    // grown by more than one.
    backend.Area<VideoArea>().KickStreamer();
    backend.Area<VideoArea>().SendQueuePosition(2);
    const std::optional<Api::StreamQueuePositionChangeNotification> queued =
        Next<Api::StreamQueuePositionChangeNotification>(sockets[0], "stream_queue_position_change");
    ASSERT_TRUE(queued.has_value());
    EXPECT_EQ(queued->queue_position(), 2);
    EXPECT_EQ(sockets[0].frames.size(), heard + 1);
}

}  // namespace
}  // namespace Tovak::Backend
