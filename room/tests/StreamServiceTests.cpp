/*
 * Runs StreamService against fakes of the video SDK, the API, the permissions and the loading
 * cover, and checks what happens when a stream starts, fails, pauses and ends. A test builds a
 * StreamFixture, queues a canned reply, switches the stream on and then plays the SDK's part by
 * confirming the join or letting time pass. Results are read from three records: the fixture's
 * event strings, the engine's calls and the API's requests. The reply has to be queued before the
 * stream is switched on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "net/testing/FakeApplicationApiService.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/native/testing/FakePermissions.h"
#include "protocol/api/StartStreamResponse.pb.h"
#include "room/tests/VideoTestFixture.h"
#include "room/video/StreamService.h"

namespace Tovak::Application {
namespace {

using Native::Permission::Camera;
using Native::Permission::RecordAudio;
using Reply = Rx::Observable<std::shared_ptr<google::protobuf::Message>>;

// The channel name differs from the fixture room's channel-1, so a join that took its channel from
// the reply would miss the expected JoinChannel call. An empty token gives a reply that succeeds
// yet must not lead to a join.
Reply Granted(std::string token) {
    auto response = std::make_shared<Api::StartStreamResponse>();
    response->set_agora_token(std::move(token));
    response->set_agora_channel_name("not-the-room");
    return Rx::Observable<>::Return(std::shared_ptr<google::protobuf::Message>(response));
}

// An occupied stream is a successful reply, not an error. Host and position come back through
// ChannelBusy, which the fixture records as "Busy host-9 3".
Reply Busy() {
    auto response = std::make_shared<Api::StartStreamResponse>();
    response->set_stream_occupied(true);
    response->set_host_id("host-9");
    response->set_queue_position(3);
    return Rx::Observable<>::Return(std::shared_ptr<google::protobuf::Message>(response));
}

// The refusal arrives as a failed observable. Status 400 is the same for both uses below, so the
// code alone picks the text: 27 gives the Live Show message, 4 an empty one.
Reply Refused(int code) {
    Framework::ApiServerError server;
    server.status = 400;
    server.code = code;
    return Rx::Observable<>::Throw<std::shared_ptr<google::protobuf::Message>>(std::make_exception_ptr(Framework::HttpApiErrorException("StartStream", 400, server)));
}

struct StreamFixture : Testing::VideoTestFixture {
    Core::TempDirectory data;
    std::shared_ptr<Net::Testing::FakeApplicationApiService> api =
        std::make_shared<Net::Testing::FakeApplicationApiService>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenService> cover =
        std::make_shared<Framework::FakeTransparentLoadingScreenService>();
    std::shared_ptr<Native::FakePermissions> permissions = std::make_shared<Native::FakePermissions>();
    std::shared_ptr<StreamService> service;
    std::vector<std::string> events;
    std::vector<Core::EventConnection> connections;

    explicit StreamFixture(bool granted = true) {
        // This setting outlives the fixture and must be in place before Initialize, which hands
        // the log file to the engine.
        Framework::Config::AgoraLogFilePath = data.Path() / "agora.log";
        // Permissions are settled before Initialize because it already asks for the microphone
        // when that is not granted.
        permissions->SetGranted(RecordAudio, granted);
        permissions->SetGranted(Camera, granted);
        Framework::ShowGameModel room;
        room.GameId = "game-1";
        room.AgoraRoomId = "channel-1";
        application->currentRoomGame = room;
        service = std::make_shared<StreamService>(StreamServiceDependencies{
            sdk, api, application, cover, permissions, data.Path() / "StreamingAssets/Zuv_BG_Video.m4v"});
        service->Initialize();
        // Handlers are attached after Initialize, so nothing it raises is recorded. Writing the
        // different events into one vector as text lets a test compare their order as well as
        // their content.
        connections.push_back(service->ChannelBusy().Connect([this](const std::string& host, int position) {
            events.push_back("Busy " + host + " " + std::to_string(position));
        }));
        connections.push_back(service->ChannelJoinError().Connect(
            [this](const std::string& text) { events.push_back("JoinError(" + text + ")"); }));
        connections.push_back(service->ChannelJoined().Connect([this] { events.emplace_back("Joined"); }));
        connections.push_back(
            service->ChannelDisconnected().Connect([this] { events.emplace_back("Disconnected"); }));
        connections.push_back(
            service->PauseDisconnected().Connect([this] { events.emplace_back("PauseDisconnected"); }));
    }
    ~StreamFixture() {
        // The handlers capture this fixture, so they are disconnected before Dispose and nothing
        // raised during it is recorded.
        connections.clear();
        // Null when a test has disposed and released the service itself.
        if (service) {
            service->Dispose();
        }
    }
    int Requests(const std::string& path) const {
        return static_cast<int>(std::count_if(api->requests.begin(), api->requests.end(),
                                              [&path](const auto& request) { return request.path == path; }));
    }
    // Queues first, then activates. Tests look for JoinChannel straight afterwards without a
    // driver step, so the reply is expected to be handled within this call.
    void Stream(Reply reply) {
        api->replies.push_back(std::move(reply));
        service->SetStreamActive(true);
    }
};

TEST(StreamServiceTest, SetsTheEngineUpToBroadcastWithTheGreenScreen) {
    StreamFixture f;
    // Take returns the calls recorded so far and empties the record, so the checks below see just
    // what SetChromaKeyActive adds.
    EXPECT_EQ(f.Engine().Take(),
              (std::vector<std::string>{"Initialize(app-1, LiveBroadcasting, GameStreaming, agora.log 5120 KB)",
                                        "InitEventHandler",
                                        "EnableVirtualBackground(true, Zuv_BG_Video.m4v, green screen 0.5, "
                                        "PrimaryCamera)",
                                        "SetChannelProfile(LiveBroadcasting)", "SetClientRole(Broadcaster)",
                                        "SetVideoEncoderConfiguration(H265, 480x480, 30 fps, 1200 kbps)"}));
    EXPECT_TRUE(f.service->IsChromaKey());
    f.service->SetChromaKeyActive(true);
    EXPECT_TRUE(f.Engine().Take().empty()) << "the same value changes nothing";
    f.service->SetChromaKeyActive(false);
    EXPECT_EQ(f.Engine().Take().size(), 1u);
}

TEST(StreamServiceTest, AsksForTheCameraOnceTheMicrophoneIsAnswered) {
    StreamFixture f(false);
    EXPECT_EQ(f.permissions->Requests(), (std::vector<std::string>{std::string(RecordAudio)}));
    // Initialize asked for the microphone alone; answering it is what releases the camera request,
    // looked for after one driver step.
    f.permissions->Answer(RecordAudio, true);
    f.driver.Step();
    EXPECT_EQ(f.permissions->Requests(),
              (std::vector<std::string>{std::string(RecordAudio), std::string(Camera)}));
}

TEST(StreamServiceTest, AStreamThatCannotStartSaysWhy) {
    struct Case {
        const char* name;
        bool granted;
        // Without a value no reply is queued: the case is expected to end at the permission check.
        std::optional<Reply> reply;
        std::string event;
    };
    const Case cases[] = {
        {"no permission", false, std::nullopt, "JoinError(You need additional permission to start a stream)"},
        {"live show", true, Refused(27), "JoinError(No streaming during Live Show!)"},
        {"another refusal", true, Refused(4), "JoinError()"},
        {"network", true, Rx::Observable<>::Throw<std::shared_ptr<google::protobuf::Message>>(std::make_exception_ptr(std::runtime_error("offline"))), "JoinError()"},
        {"busy", true, Busy(), "Busy host-9 3"},
        {"no token", true, Granted(""), "JoinError()"},
    };
    for (const Case& c : cases) {
        StreamFixture f(c.granted);
        f.Engine().Take();
        if (c.reply) {
            f.api->replies.push_back(*c.reply);
        }
        f.service->SetStreamActive(true);
        f.driver.Step();
        EXPECT_EQ(f.events, (std::vector<std::string>{c.event})) << c.name;
        // The cover goes up once and comes down once in every case, even when permission is
        // missing, so no failure leaves the screen blocked.
        EXPECT_EQ(f.cover->loadingCalls, (std::vector<bool>{true, false})) << c.name;
        EXPECT_EQ(f.Engine().Count("JoinChannel(none, channel-1, , 1)"), 0) << c.name;
        EXPECT_FALSE(f.service->IsActiveStream()) << c.name;
        // With "no token" the server did grant the stream, so it has to be given back; the other
        // cases were not granted one. The expectation compares the case's name, so renaming that
        // case changes the result.
        EXPECT_EQ(f.Requests("StopStream"), std::string(c.name) == "no token" ? 1 : 0) << c.name;
    }
}

TEST(StreamServiceTest, JoinsTheRoomsChannelAsUserOneAndReportsTheJoinOnTheSdksSuccess) {
    StreamFixture f;
    f.Stream(Granted("stream-token"));
    EXPECT_EQ(f.Engine().Count("JoinChannel(stream-token, channel-1, , 1)"), 1) << "the room's own channel";
    EXPECT_TRUE(f.events.empty()) << "not before the SDK's success";
    f.Engine().JoinSucceeds(1);
    EXPECT_EQ(f.events, (std::vector<std::string>{"Joined"}));
    EXPECT_TRUE(f.LogHas("host_stream_start"));
    EXPECT_FALSE(f.LogHas("stream-token")) << "the token is never logged";

    // Stopping raises Disconnected, leaves the channel and tells the server. The repeated stop
    // below must leave the two events, Joined and Disconnected, as they are.
    f.service->SetStreamActive(false);
    EXPECT_EQ(f.events.back(), "Disconnected");
    EXPECT_EQ(f.Engine().Count("LeaveChannel"), 1);
    EXPECT_EQ(f.Requests("StopStream"), 1);
    f.service->SetStreamActive(false);
    EXPECT_EQ(f.events.size(), 2u) << "stopping with no stream raises nothing";
}

TEST(StreamServiceTest, AJoinTheSdkDoesNotConfirmWithinTenSecondsGivesTheSlotBack) {
    StreamFixture f;
    f.Stream(Granted("stream-token"));
    // 9.9 seconds stay under the limit and the next 0.2 make 10.1, so the timeout must fall
    // between the two checks.
    f.Seconds(9.9);
    EXPECT_TRUE(f.events.empty());
    f.Seconds(0.2);
    EXPECT_EQ(f.events, (std::vector<std::string>{"JoinError()"}));
    EXPECT_EQ(f.Engine().Count("LeaveChannel"), 1);
    EXPECT_EQ(f.Requests("StopStream"), 1);
    EXPECT_FALSE(f.service->IsActiveStream());
}

TEST(StreamServiceTest, PausingForAMinuteStopsTheStreamAndResumingBeforeKeepsIt) {
    for (const double seconds : {59.0, 60.5}) {
        StreamFixture f;
        f.Stream(Granted("stream-token"));
        f.Engine().JoinSucceeds(1);
        // Drops "Joined", so what follows shows the effect of the pause alone.
        f.events.clear();
        f.driver.Loop().Pause();
        EXPECT_EQ(f.Engine().Take().back(), "PauseAudio");
        f.Seconds(seconds);
        f.driver.Loop().Resume();
        if (seconds < 60) {
            EXPECT_TRUE(f.events.empty());
            EXPECT_TRUE(f.service->IsActiveStream());
            EXPECT_EQ(f.Engine().Take().back(), "ResumeAudio");
            // 59 + 5 = 64 seconds, past the minute: a timer that had survived the resume would
            // have fired by now.
            f.Seconds(5);
            EXPECT_TRUE(f.events.empty()) << "the timer went with the resume";
        } else {
            // The general Disconnected comes first, then the event that names the pause as the
            // reason.
            EXPECT_EQ(f.events, (std::vector<std::string>{"Disconnected", "PauseDisconnected"}));
            EXPECT_EQ(f.Requests("StopStream"), 1);
        }
    }
    StreamFixture manual;
    manual.Stream(Granted("stream-token"));
    // The manual pause is set before the app pauses, so the app's resume must not switch the audio
    // back on.
    manual.service->SetPause(true);
    manual.driver.Loop().Pause();
    manual.driver.Loop().Resume();
    EXPECT_EQ(manual.Engine().Count("ResumeAudio"), 0) << "a manual pause outlasts the app's";
}

TEST(StreamServiceTest, DisposingWhileStreamingGivesTheSlotBack) {
    StreamFixture f;
    f.Stream(Granted("stream-token"));
    f.Engine().JoinSucceeds(1);
    f.service->Dispose();
    // Releasing the pointer keeps the fixture's destructor from disposing a second time, so the
    // counts below come from one Dispose.
    f.service.reset();
    EXPECT_EQ(f.Requests("StopStream"), 1);
    EXPECT_EQ(f.sdk->Engine()->Count("Release"), 1);
}

}  // namespace
}  // namespace Tovak::Application
