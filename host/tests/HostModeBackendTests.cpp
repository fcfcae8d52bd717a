// The player's client in host mode on the local back end: the player's own session and room socket, the
// broadcaster's stream service on the fake video SDK and the stream control, with a second room socket
// that watches what every other player sees.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/areas/LogInArea.h"
#include "backend/areas/VideoArea.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/storage/JsonSerializer.h"
#include "host/HostModeService.h"
#include "host/tests/HostTestFixture.h"
#include "net/ApplicationApiService.h"
#include "net/BingoApiService.h"
#include "net/HttpApiRequestService.h"
#include "net/SocketFrame.h"
#include "net/TokenData.h"
#include "net/WebSocketConnection.h"
#include "platform/core/Base64.h"
#include "platform/core/Random.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/native/testing/FakePermissions.h"
#include "platform/video/testing/FakeVideoSdk.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/common/ClientConfig.pb.h"
#include "room/video/StreamService.h"

namespace Tovak::HostApplication::Testing {
namespace {

using BingoClient::HostModeService;
using ::testing::Contains;
using ::testing::ElementsAre;

// Builds the real client services over the local back end, with fakes for the device side. The
// order of declaration matters: HostTestFixture is the first base, so the clock and frame loop
// exist before the members and outlive them, and backend is the first member because http already
// reads its certificate while the members are being initialized.
struct HostModeBackendTest : HostTestFixture, ::testing::Test {
    Backend::LocalBackend backend;
    Core::TempDirectory data;
    // The address is a callback that reads the back end's environment when it is called, while the
    // certificate is taken once, here.
    std::shared_ptr<Net::HttpApiRequestService> http = std::make_shared<Net::HttpApiRequestService>(
        Net::HttpApiSettings{[this] { return backend.Environment().ApiEndpointUri; }},
        Net::HttpTransportOptions{backend.CertificatePem()});
    std::shared_ptr<Framework::FakeKeyValueStorage> storage = std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Net::ApplicationApiService> session;
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Video::Testing::FakeVideoSdk> sdk = std::make_shared<Video::Testing::FakeVideoSdk>();
    std::shared_ptr<Native::FakePermissions> permissions = std::make_shared<Native::FakePermissions>();
    std::shared_ptr<Net::BingoApiService> room;
    std::shared_ptr<Application::StreamService> stream;
    std::shared_ptr<HostModeService> control;
    // The stream control's events in the order they came, as "notice <text>", "complete",
    // "canceled <position>" or "stopped".
    std::vector<std::string> seen;
    std::vector<Core::EventConnection> connections;
    // The other player's socket and the live-show pushes it hears, as "<status> <host>".
    std::unique_ptr<Net::WebSocketConnection> other;
    std::vector<std::string> otherFrames;

    HostModeBackendTest() {
        // The manual clock starts at the real time in whole seconds, and the token below is valid
        // until 24 * 3600 = 86400 seconds after it, so it cannot run out while a test runs.
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        driver.Clock().SetUtcNow(Core::DateTime::FromUnixTimeSeconds(now));
        Framework::Config::SetPlayerId("player-1");
        Framework::Config::AgoraAppId = "app-1";
        Framework::Config::AgoraLogFilePath = data.Path() / "agora.log";
        // The room socket's address, as the log-in's configuration gives it.
        Api::ClientConfig configs;
        configs.mutable_ftue();
        configs.mutable_slots_config();
        configs.set_game_websocket_url(backend.SocketUrl());
        Framework::Config::SetClientConfig(&configs);
        Net::TokenData token;
        token.Token = backend.SessionToken();
        token.ValidTo = Core::DateTime::FromUnixTimeSeconds(now + 24 * 3600);
        // Stored before the session is initialized and under the key of the same default settings
        // the session is built with, so the session can pick the token up without a log-in call
        // here.
        storage->Store<Net::TokenData>(Net::SessionSettings{}.tokenKey, token);
        session = std::make_shared<Net::ApplicationApiService>(http, storage, Net::SessionSettings{}, driver.Clock());
        session->Initialize();
        Framework::ShowGameModel current{backend.GameId(), "Studio", {}};
        current.AgoraRoomId = backend.GameId();
        application->currentRoomGame = current;

        Net::RoomApiServices roomServices{std::make_shared<Framework::FakeInventoryViewModel>(), application, {}, {}};
        Net::BingoApiServices bingo{
            {}, std::make_shared<Framework::JsonSerializer>(), std::make_shared<Core::Random>(7), {}};
        room = std::make_shared<Net::BingoApiService>(std::move(roomServices), std::move(bingo));
        room->Init(session, http);
        room->Initialize();
        bool joined = false;
        auto joining = room->JoinGame(backend.GameId()).Subscribe([&](const Rx::Unit&) { joined = true; });
        // EXPECT and not ASSERT, since GoogleTest's fatal assertions return from the function and
        // cannot be used in a constructor. A join that times out is recorded as a failure and the
        // set-up carries on.
        EXPECT_TRUE(driver.PumpIoUntil([&] { return joined; }));

        permissions->SetGranted(Native::Permission::RecordAudio, true);
        permissions->SetGranted(Native::Permission::Camera, true);
        stream = std::make_shared<Application::StreamService>(Application::StreamServiceDependencies{
            sdk, session, application, std::make_shared<Framework::FakeTransparentLoadingScreenService>(),
            permissions, data.Path() / "Zuv_BG_Video.m4v"});
        stream->Initialize();
        // The room service is passed three times because it fills three roles for the control: the
        // live-show pushes and the two kinds of room push.
        control = std::make_shared<HostModeService>(room, room, room, stream,
                                                    std::make_shared<Framework::FakeAudioService>());
        control->Initialize();
        connections.push_back(control->ShowNotification().Connect(
            [this](const std::string& text, const Engine::Color&, float) { seen.push_back("notice " + text); }));
        connections.push_back(control->StartStreamComplete().Connect([this] { seen.emplace_back("complete"); }));
        connections.push_back(control->StartStreamCanceled().Connect(
            [this](int position) { seen.push_back("canceled " + std::to_string(position)); }));
        connections.push_back(control->StopStreamComplete().Connect([this] { seen.emplace_back("stopped"); }));

        bool open = false;
        Net::WebSocketHandlers handlers;
        handlers.onOpen = [&open] { open = true; };
        handlers.onMessage = [this](const std::string& text) { otherFrames.push_back(text); };
        other = std::make_unique<Net::WebSocketConnection>(backend.SocketUrl(), handlers, Net::WebSocketOptions{});
        // Waits for the second socket to open before a test body starts, as a push sent earlier
        // would not reach the other player.
        EXPECT_TRUE(driver.PumpIoUntil([&] { return open; }));
    }
    // Listeners go first, so that events raised while the services shut down are not written to
    // seen. The services then go in the reverse of the order they were built in: the control
    // before the stream it steers, the stream before the session it uses.
    ~HostModeBackendTest() override {
        connections.clear();
        other.reset();
        control->Dispose();
        stream->Dispose();
        room->Dispose();
        session->Dispose();
    }

    // Asks for the stream and waits until the stream control has answered.
    void StartStream() {
        seen.clear();
        control->StartStream();
        // Either outcome ends the wait: a refusal leaves a line in seen, a grant hands a token to
        // the fake engine. After a grant the channel is not joined yet; the test decides that with
        // JoinSucceeds. A timeout here leaves this helper but not the calling test.
        ASSERT_TRUE(driver.PumpIoUntil([&] { return !seen.empty() || sdk->Engine()->lastToken.has_value(); }));
    }
    // The live-show pushes the other socket heard, as "<status> <host>".
    std::vector<std::string> OtherLiveShows() const {
        // Goes through all frames heard so far on each call, so the result grows until the test
        // ends. Frames of other types are passed over, and the payload is a Base64 protobuf
        // message. A push without a host id keeps the separating space, as in "finished ".
        std::vector<std::string> shows;
        for (const std::string& text : otherFrames) {
            const std::optional<Net::SocketFrame> frame = Net::SocketFrame::Parse(text);
            Api::LiveShowNotification show;
            if (frame && frame->type == "live_show" &&
                Api::Parse(Core::Base64::Decode(frame->payload).value_or(""), show)) {
                shows.push_back(Api::LiveShowStatus_Name(show.status()) + " " + show.host_id());
            }
        }
        return shows;
    }
};

TEST_F(HostModeBackendTest, AGrantedStreamGoesLiveForTheOtherPlayersAndAKickEndsIt) {
    backend.Area<Backend::LogInArea>().SetStreamingAllowed(true);
    StartStream();
    sdk->Engine()->JoinSucceeds();
    // No pumping is needed before this check, as the fake engine's join reaches the control within
    // the call. The push to the other player travels through the back end and has to be waited
    // for.
    EXPECT_THAT(seen, ElementsAre("complete"));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !OtherLiveShows().empty(); }));
    EXPECT_THAT(OtherLiveShows(), ElementsAre("started player-1"));

    seen.clear();
    backend.Area<Backend::VideoArea>().KickStreamer();
    // Waits for two, not one: seen was cleared above, but the other socket's frames still hold the
    // "started" push.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return OtherLiveShows().size() == 2; }));
    EXPECT_THAT(OtherLiveShows(), ElementsAre("started player-1", "finished "));
    // The player's own socket is separate from the one just checked, so its push may come later
    // and gets its own wait. The search goes through the whole list because the notice is not the
    // sole line the kick produces.
    ASSERT_TRUE(driver.PumpIoUntil([&] {
        return std::find(seen.begin(), seen.end(), "notice You were kicked from stream by server") != seen.end();
    }));
    // The forced stop ends the broadcast through its disconnect, then the push itself.
    EXPECT_THAT(seen, Contains("stopped"));
    EXPECT_FALSE(backend.Area<Backend::VideoArea>().IsStreaming());
}

TEST_F(HostModeBackendTest, ARefusedOrTakenSlotGivesItsNotice) {
    // The rows run in this order on one back end and build on each other: the first relies on
    // streaming not being allowed yet, the second allows it, and that right still holds for the
    // third.
    const struct {
        const char* what;
        std::function<void()> set;
        std::vector<std::string> seen;
    } cases[] = {
        {"no right", [] {}, {"canceled 0", "notice Server error while try start the stream"}},
        {"live show",
         [this] {
             backend.Area<Backend::LogInArea>().SetStreamingAllowed(true);
             backend.Area<Backend::VideoArea>().RefuseStreamsDuringLiveShow();
         },
         {"canceled 0", "notice No streaming during Live Show!"}},
        {"busy", [this] { backend.Area<Backend::VideoArea>().SetStreamBusy("host-9", 3); },
         {"canceled 3", "notice <b>host-9</b> is streaming now"}},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.what);
        refused.set();
        StartStream();
        // An exact match, so the cancel has to come before its notice. It carries the queue
        // position: 3 for the slot held by host-9, 0 for the refusals that have no queue.
        EXPECT_EQ(seen, refused.seen);
    }
    EXPECT_FALSE(backend.Area<Backend::VideoArea>().IsStreaming());
    EXPECT_TRUE(OtherLiveShows().empty());
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing
