#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <google/protobuf/message.h>

#include "framework/Config.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/storage/JsonSerializer.h"
#include "net/BingoApiService.h"
#include "net/MiniGameConfiguration.h"
#include "net/SocketFrame.h"
#include "net/testing/FakeApplicationApiService.h"
#include "net/testing/LoopbackWebSocketServer.h"
#include "net/tests/NetTestSupport.h"
#include "platform/core/Base64.h"
#include "platform/rx/Subject.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"

namespace Tovak::Net::Testing {

using Message = std::shared_ptr<google::protobuf::Message>;

inline std::string Frame(const std::string& type, const std::string& payload) {
    SocketFrame frame;
    frame.type = type;
    frame.payload = Core::Base64::Encode(payload);
    return frame.ToJson();
}

inline std::string Frame(const std::string& type, const google::protobuf::Message& message) {
    return Frame(type, Api::Encode(message));
}

inline Api::BallCallNotification Ball(int number) {
    Api::BallCallNotification ball;
    ball.set_ball_call(number);
    ball.set_round_id("r1");
    return ball;
}

inline std::shared_ptr<Api::JoinGameNotificationV2> JoinReply(const std::string& gameId) {
    auto reply = std::make_shared<Api::JoinGameNotificationV2>();
    reply->set_game_id(gameId);
    reply->set_agora_token("video-secret");
    reply->set_agora_uid(42);
    reply->set_server_time("2026-12-28T03:00:00.000Z");
    reply->set_chat_delay(1.5f);
    reply->mutable_round_state();
    return reply;
}

// Points the room socket of the configuration at the address while it lives, and puts back what it found.
class RoomSocketAddressScope {
public:
    explicit RoomSocketAddressScope(const std::string& socketUri) {
        using Framework::Config;
        saved_ = {"Saved",
                  Config::DefaultApiEndpointUri,
                  Config::FallbackApiEndpointUri,
                  Config::PublicClientConfigEndpointUri,
                  Config::GameWebSocketUri(),
                  Config::DevicePublicKey,
                  Config::WebShopTokenServiceUri,
                  Config::WebShopSiteUri};
        savedApiEndpointUri_ = Config::ApiEndpointUri;
        savedTokenKey_ = Config::TokenKey;
        Framework::TestEnvironment environment = saved_;
        environment.GameWebSocketUri = socketUri;
        Config::SetTestEnvironment(environment);
        Config::ApiEndpointUri = savedApiEndpointUri_;
        Config::TokenKey = savedTokenKey_;
    }
    ~RoomSocketAddressScope() {
        using Framework::Config;
        Config::SetTestEnvironment(saved_);
        Config::ApiEndpointUri = savedApiEndpointUri_;
        Config::TokenKey = savedTokenKey_;
    }
    RoomSocketAddressScope(const RoomSocketAddressScope&) = delete;
    RoomSocketAddressScope& operator=(const RoomSocketAddressScope&) = delete;

private:
    Framework::TestEnvironment saved_;
    std::string savedApiEndpointUri_;
    std::string savedTokenKey_;
};

// A bingo API over the loopback websocket server and the fake session, with the log captured. The session
// answers the REST join with whatever the test queued; the configured socket address is the server's.
class BingoApiTest : public ::testing::Test {
protected:
    BingoApiTest() : log(CaptureLog(logScope, driver.Clock())) {
        Framework::Config::RoomClosed = false;
        Framework::Config::IsHostApplication = false;
    }
    ~BingoApiTest() override {
        subscriptions.Dispose();
        if (service) {
            service->Dispose();
            service.reset();
        }
        Framework::Config::RoomClosed = false;
        logScope.reset();
    }

    void Make() {
        RoomApiServices room{
            inventory, application, [this] { return showGames; },
            [this](const Framework::ShowGameModel& to) { silentChanges.push_back(to.GameId); }};
        BingoApiServices bingo{[this](Api::PlayerEvent playerEvent) { trackedEvents.push_back(playerEvent); },
                               std::make_shared<Framework::JsonSerializer>(),
                               std::make_shared<Core::Random>(7),
                               {}};
        service = std::make_shared<BingoApiService>(std::move(room), std::move(bingo));
        service->Init(session, nullptr);
        service->Initialize();
        joinedConnection =
            service->GameJoined().Connect([this](const std::shared_ptr<Api::RoundState>&) { ++gameJoined; });
        ballConnection =
            service->BallCalled().Connect([this](const std::shared_ptr<Api::BallCallNotification>& ball) {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                balls.push_back(ball->ball_call());
            });
    }

    // The next guarded request answers when the test says so.
    Rx::Subject<Message> QueueReply() {
        Rx::Subject<Message> reply;
        session->replies.push_back(reply);
        return reply;
    }

    // Starts a join and waits until its REST join is asked for.
    void StartJoin(const std::string& gameId = "7") {
        join = {};
        const std::size_t before = session->requests.size();
        join.Watch(service->JoinGame(gameId)).AddTo(subscriptions);
        ASSERT_TRUE(driver.PumpIoUntil([&] { return session->requests.size() > before || join.Ended(); }));
    }

    // A join answered at once with the reply. It ends once the server has this join's connection open too, so
    // that a next join never closes a connection whose upgrade the server has not finished.
    void Join(std::shared_ptr<Api::JoinGameNotificationV2> reply = JoinReply("7")) {
        const std::size_t opened = server.OpenedCount();
        auto answer = QueueReply();
        StartJoin(reply->game_id());
        answer.EmitAndComplete(reply);
        ASSERT_EQ(join.completions, 1) << (join.errors.empty() ? "" : join.errors[0]);
        ASSERT_TRUE(driver.PumpIoUntil([&] { return server.OpenedCount() > opened; }));
    }

    // Sends the frames, then a bad one, and waits until the bad one was read: every frame before it was
    // processed.
    void SendAndWait(const std::vector<std::string>& frames) {
        // The server counts a connection once its side of the upgrade has finished too.
        ASSERT_TRUE(driver.PumpIoUntil([&] { return server.OpenCount() >= 1; }));
        const std::size_t before = CountLines("Unknown notification type Marker");
        for (const std::string& frame : frames) {
            server.Send(frame);
        }
        server.Send(R"({"type":"Marker","payload":"","message_id":0})");
        ASSERT_TRUE(
            driver.PumpIoUntil([&] { return CountLines("Unknown notification type Marker") > before; }));
    }

    std::size_t CountLines(const std::string& text) const {
        const auto lines = log->Texts();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    // The client's frames of the type, decoded.
    template <class T>
    std::vector<T> ClientFrames(const std::string& type) const {
        std::vector<T> decoded;
        for (const std::string& text : server.Frames()) {
            const auto frame = SocketFrame::Parse(text, nullptr);
            if (frame && frame->type == type) {
                T message;
                EXPECT_TRUE(Api::Parse(*Core::Base64::Decode(frame->payload), message));
                decoded.push_back(message);
            }
        }
        return decoded;
    }

    Core::TestDriver driver;
    std::optional<Framework::LogScope> logScope;
    std::shared_ptr<Logging::MemoryAppender> log;
    std::thread::id mainThread = std::this_thread::get_id();
    LoopbackWebSocketServer server;
    RoomSocketAddressScope socketAddress{server.BaseUrl() + "socket?stale=1"};
    std::shared_ptr<FakeApplicationApiService> session = std::make_shared<FakeApplicationApiService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    // The show rooms the room API finds, and the player events it tracks.
    std::vector<Framework::ShowGameModel> showGames;
    std::vector<Api::PlayerEvent> trackedEvents;
    std::vector<std::string> silentChanges;
    std::shared_ptr<BingoApiService> service;
    Rx::CompositeDisposable subscriptions;
    Rx::Testing::Recorder<Rx::Unit> join;
    Core::EventConnection joinedConnection;
    Core::EventConnection ballConnection;
    int gameJoined = 0;
    std::vector<int> balls;
};

}  // namespace Tovak::Net::Testing
