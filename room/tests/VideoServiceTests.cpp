/*
 * Drives the audience side of the live video against a fake engine that records each SDK call as a
 * line of text. Each test acts through the service or through the fake's callbacks, then compares
 * the recorded lines, the service's state and the log. Take hands over the lines gathered so far
 * and empties the record, so a test calls it to drop the set-up lines before the part it checks,
 * while Count leaves them in place. Time moves only through Seconds, which lets a test step just
 * before and just after a timeout without waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeAudioViewModel.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/video/VideoRenderer.h"
#include "room/tests/VideoTestFixture.h"
#include "room/video/VideoService.h"

namespace Tovak::Application {
namespace {

using Video::RemoteVideoState;
using Video::VideoSourceType;

// The clock, the SDK and the log live in the base, so they are built before these members and
// destroyed after them. That is why the world can take driver.Loop() in its initializer, and why
// the service can still log while the destructor disposes it.
struct ViewerFixture : Testing::VideoTestFixture {
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<Framework::FakeAudioViewModel> voice = std::make_shared<Framework::FakeAudioViewModel>();
    Engine::World world{driver.Loop()};
    Engine::Scene& scene = world.CreateScene("Room");
    Engine::SceneObject& surface = scene.CreateObject<Engine::RectTransform>("Host video").Object();
    std::shared_ptr<VideoService> service;
    int stateSignals = 0;
    Rx::Disposable stateSubscription;

    // Without a surface the service is only left uninformed of it; the scene object exists either
    // way, so a test can still check that no renderer was put on it. The state subscription comes
    // after Initialize, so stateSignals counts changes from the ready service onwards.
    explicit ViewerFixture(bool withSurface = true) {
        service = std::make_shared<VideoService>(sdk, audio, voice);
        service->Initialize();
        if (withSurface) {
            service->SetRemoteVideoSurface(surface);
        }
        stateSubscription = service->RemoteVideoStateChanged().Subscribe([this](const Rx::Unit&) { ++stateSignals; });
    }
    // The subscription ends first so that a state change during Dispose does not reach the
    // counter. The service may be null here: a test that has disposed it itself resets the pointer
    // to keep this from disposing it again.
    ~ViewerFixture() {
        stateSubscription.Dispose();
        if (service) {
            service->Dispose();
        }
    }
    void Join() { service->JoinChannel("room-1", "token-1", 7); }
};

TEST(VideoServiceTest, SetsTheEngineUpAsAudienceAndJoinsToPlayingOnTheHostsVideo) {
    ViewerFixture f;
    // The whole list is compared, so the order counts as well as the calls. Taking it also clears
    // the record for the join lines checked next.
    EXPECT_EQ(f.Engine().Take(), (std::vector<std::string>{
                                     "Initialize(app-1, LiveBroadcasting, GameStreaming, no log)",
                                     "InitEventHandler",
                                     "SetClientRole(Audience, UltraLowLatency)",
                                     "SetAudioProfile(SpeechStandard)",
                                     "SetRemoteDefaultVideoStreamType(Low)",
                                     "EnableLocalAudio(false)",
                                     "EnableLocalVideo(false)",
                                     "EnableVideo",
                                     "MuteLocalAudioStream(true)",
                                     "MuteLocalVideoStream(true)",
                                     "MuteAllRemoteAudioStreams(true)",
                                 }));
    EXPECT_FALSE(f.surface.ActiveSelf()) << "the surface hides until the host plays";

    f.Join();
    // The proxy is switched off before the channel is joined. In the join line player-1 comes from
    // the fixture's configuration, and the other three values are the arguments of Join.
    EXPECT_EQ(f.Engine().Take(), (std::vector<std::string>{R"(SetParameters({"rtc.enable_proxy":false}))",
                                                          "JoinChannel(token-1, room-1, player-1, 7)"}));
    f.Engine().JoinSucceeds(7);
    EXPECT_EQ(f.Engine().Take(),
              (std::vector<std::string>{"MuteAllRemoteAudioStreams(false)", "MuteAllRemoteVideoStreams(false)"}));
    f.Join();
    EXPECT_TRUE(f.Engine().Take().empty()) << "a join while connected does nothing";

    // User 1 is the host, the same number the broadcaster joins with. Its arrival alone attaches
    // the renderer; the surface becomes active only with the decoded video below.
    f.Engine().UserJoins(1);
    EXPECT_EQ(f.Engine().Take(), (std::vector<std::string>{"SetRemoteUserPriority(1, High)"}));
    auto* renderer = f.surface.GetComponent<Video::VideoRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->Uid(), 1u);
    EXPECT_EQ(renderer->ChannelId(), "room-1");
    EXPECT_EQ(renderer->Source(), VideoSourceType::Remote);

    f.Engine().RemoteVideo(1, RemoteVideoState::Decoding);
    EXPECT_EQ(f.service->RemoteVideoState(), Application::RemoteVideoState::Playing);
    EXPECT_TRUE(f.surface.ActiveSelf());
    EXPECT_TRUE(renderer->IsShowing());
    EXPECT_EQ(f.audio->calls.back(), "SetBroadcastActive(true)");
    f.Engine().RemoteVideo(1, RemoteVideoState::Frozen);
    EXPECT_EQ(f.service->RemoteVideoState(), Application::RemoteVideoState::Frozen);
    EXPECT_TRUE(f.surface.ActiveSelf()) << "a frozen picture stays";

    f.Engine().Leaves();
    EXPECT_EQ(f.service->RemoteVideoState(), Application::RemoteVideoState::Stopped);
    EXPECT_FALSE(f.surface.ActiveSelf());
    EXPECT_FALSE(renderer->IsShowing());
    EXPECT_EQ(f.audio->calls.back(), "SetBroadcastActive(false)");
    // One signal each for Playing, Frozen and Stopped. The joins and the host's arrival add none.
    EXPECT_EQ(f.stateSignals, 3);
    EXPECT_FALSE(f.LogHas("token-1")) << "the token is never logged";
}

TEST(VideoServiceTest, OtherUsersAndCallbacksWithoutASurfaceAreIgnored) {
    for (const bool withSurface : {true, false}) {
        ViewerFixture f(withSurface);
        f.Join();
        f.Engine().JoinSucceeds();
        f.Engine().Take();
        // Each round leaves out one condition. With a surface the user is 2, who is not the host;
        // without one it is the host, user 1, who has nowhere to be shown. Both must leave the
        // engine, the state and the surface untouched.
        const std::uint32_t uid = withSurface ? 2 : 1;
        f.Engine().UserJoins(uid);
        f.Engine().RemoteVideo(uid, RemoteVideoState::Decoding);
        f.Engine().UserGoesOffline(uid);
        EXPECT_TRUE(f.Engine().Take().empty()) << withSurface;
        EXPECT_EQ(f.service->RemoteVideoState(), Application::RemoteVideoState::Stopped) << withSurface;
        EXPECT_EQ(f.stateSignals, 0) << withSurface;
        EXPECT_EQ(f.surface.GetComponent<Video::VideoRenderer>(), nullptr) << withSurface;
    }
}

TEST(VideoServiceTest, AJoinTimesOutLeavesSwitchesTheProxyOnAndRetriesEveryFifteenSeconds) {
    ViewerFixture f;
    f.Engine().Take();
    f.Join();
    // The counts are totals since the first Join, because nothing takes the record between steps.
    struct Step {
        double at;
        int joins;
        int leaves;
        int proxiesOn;
    };
    // The join at 0 s is given up at 10 s, with one leave and the proxy on. Further joins follow
    // at 15, 30 and 45 s, each checked 0.1 s after it is due. At 25.1 s, 10 s into the second
    // join, there is still only one leave and one proxy switch.
    const Step steps[] = {{9.9, 1, 0, 0}, {10.1, 1, 1, 1}, {14.9, 1, 1, 1}, {15.1, 2, 1, 1},
                          {25.1, 2, 1, 1}, {30.1, 3, 1, 1}, {45.1, 4, 1, 1}};
    double now = 0;
    for (const Step& step : steps) {
        // Seconds takes a duration while the steps hold absolute times, so only the difference is
        // run: from 9.9 to 10.1 it is 0.2 s.
        f.Seconds(step.at - now);
        now = step.at;
        EXPECT_EQ(f.Engine().Count("JoinChannel(token-1, room-1, player-1, 7)"), step.joins) << step.at;
        EXPECT_EQ(f.Engine().Count("LeaveChannel"), step.leaves) << step.at;
        EXPECT_EQ(f.Engine().Count(R"(SetParameters({"rtc.enable_proxy":true}))"), step.proxiesOn) << step.at;
    }
    EXPECT_TRUE(f.LogHas("ERROR|TimeoutException: "));

    f.Engine().JoinSucceeds();
    // Four retry periods of 15 s, so a retry still running would show up in the count.
    f.Seconds(60);
    EXPECT_EQ(f.Engine().Count("JoinChannel(token-1, room-1, player-1, 7)"), 4) << "the join ended the retries";
}

TEST(VideoServiceTest, LeavingEndsTheJoinInProgressSoTheShowIsNotJoinedAgain) {
    ViewerFixture f;
    f.Join();
    // At 11 s the join has timed out at 10 s, and its retry at 15 s is still to come. Leaving has
    // to cancel that waiting retry.
    f.Seconds(11);
    f.Engine().connectionState = Video::ConnectionState::Connecting;
    f.service->LeaveChannel();
    EXPECT_EQ(f.Engine().Count("MuteAllRemoteVideoStreams(true)"), 1);
    // Set back before the wait, so that a connection which looks busy cannot be the reason why no
    // join follows.
    f.Engine().connectionState = Video::ConnectionState::Disconnected;
    f.Seconds(60);
    EXPECT_EQ(f.Engine().Count("JoinChannel(token-1, room-1, player-1, 7)"), 1);

    f.Join();
    EXPECT_EQ(f.Engine().Count("JoinChannel(token-1, room-1, player-1, 7)"), 2) << "a new join after the leave";
    EXPECT_EQ(f.Engine().Count(R"(SetParameters({"rtc.enable_proxy":false}))"), 2) << "proxy off once per join";
}

TEST(VideoServiceTest, WithoutAnAppIdNothingJoins) {
    ViewerFixture f;
    f.service->Dispose();
    // The id is removed before the second service is built and initialized, so that service never
    // sees the fixture's app-1. The first one is disposed beforehand because the fixture's
    // destructor reaches only the service the pointer holds then.
    Framework::Config::AgoraAppId.reset();
    f.service = std::make_shared<VideoService>(f.sdk, f.audio, f.voice);
    f.service->Initialize();
    f.Join();
    EXPECT_EQ(f.Engine().Count("JoinChannel(none, room-1, player-1, 0)"), 0);
    EXPECT_EQ(f.Engine().Count("JoinChannel(token-1, room-1, player-1, 7)"), 0);
    EXPECT_TRUE(f.LogHas("WARN|[VideoService] No video app id"));
}

TEST(VideoServiceTest, MutesApplyAfterASecondReadingTheLatestFlag) {
    // The flags in mutes are sent in order with no time between them; video and audio are the last
    // two engine lines expected once the delay has passed.
    struct Case {
        const char* name;
        std::vector<bool> mutes;
        bool voiceEnabled;
        const char* video;
        const char* audio;
    };
    const Case cases[] = {
        {"mute", {true}, true, "MuteAllRemoteVideoStreams(true)", "MuteAllRemoteAudioStreams(true)"},
        {"mute then unmute", {true, false}, true, "MuteAllRemoteVideoStreams(false)",
         "MuteAllRemoteAudioStreams(false)"},
        {"voice off", {true, false}, false, "MuteAllRemoteVideoStreams(false)", "MuteAllRemoteAudioStreams(true)"},
    };
    for (const Case& c : cases) {
        ViewerFixture f;
        f.voice->voiceEnabled = c.voiceEnabled;
        f.Join();
        f.Engine().JoinSucceeds();
        f.Engine().Take();
        for (const bool mute : c.mutes) {
            f.service->MuteStream(mute);
        }
        // Sends the last flag once more, so "mute then unmute" calls true, false, false. A
        // repeated flag must not change the outcome.
        f.service->MuteStream(c.mutes.back());
        f.Seconds(1.2);
        const auto lines = f.Engine().Take();
        ASSERT_GE(lines.size(), 2u) << c.name;
        // The video line comes before the audio line. With voice off the audio stays muted
        // although the last flag is false, while the video is shown again.
        EXPECT_EQ(lines[lines.size() - 2], c.video) << c.name;
        EXPECT_EQ(lines.back(), c.audio) << c.name;
        // For "mute" the flag true is sent twice and must still reach the engine once; in the
        // other two cases the early true must not reach it at all.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "MuteAllRemoteVideoStreams(true)"), c.mutes.back() ? 1 : 0)
            << c.name << ": a mute taken back never applies";
    }
}

TEST(VideoServiceTest, AGameVoiceLineMutesTheHostUntilTheVoiceLinesStop) {
    ViewerFixture f;
    f.Join();
    f.Engine().JoinSucceeds();
    f.Engine().Take();
    // No time is run between these events and the checks, so the audio follows a voice line at
    // once, unlike MuteStream with its delay.
    f.voice->singleVoiceTriggered.RaiseSafe(std::nullopt);
    EXPECT_EQ(f.Engine().Take(), (std::vector<std::string>{"MuteAllRemoteAudioStreams(true)"}));
    f.voice->voiceStopped.RaiseSafe();
    EXPECT_EQ(f.Engine().Take(), (std::vector<std::string>{"MuteAllRemoteAudioStreams(false)"}));
    // The flag is changed before the event is raised, so a handler finds false in the view model
    // as well as in the event's argument.
    f.voice->voiceEnabled = false;
    f.voice->voiceSettingsChanged.RaiseSafe(false);
    EXPECT_EQ(f.Engine().Take(), (std::vector<std::string>{"MuteAllRemoteAudioStreams(true)"}));
}

// An SDK error is logged with the SDK's text for its code and published as an AgoraErrorException with the
// code; it changes no state. The stream ends with the service.
TEST(VideoServiceTest, SdkErrorsAreLoggedAndPublishedWithTheirCode) {
    ViewerFixture f;
    std::vector<std::pair<int, std::string>> errors;
    bool ended = false;
    // The third callback runs when the stream completes, which is how the test sees that Dispose
    // ends it.
    Rx::Disposable watching = f.service->Errors().Subscribe(
        [&errors](const AgoraErrorException& error) { errors.emplace_back(error.Code(), error.what()); },
        [](std::exception_ptr) {}, [&ended] { ended = true; });
    f.Join();
    f.Engine().JoinSucceeds();
    f.Engine().Take();
    f.Engine().Fails(17, "join refused");
    EXPECT_EQ(errors,
              (std::vector<std::pair<int, std::string>>{{17, "Agora Error: code=17, message=join refused"}}));
    EXPECT_EQ(f.Logged("ERROR| [VideoService] Agora Error 17, "), 1);
    EXPECT_EQ(f.service->RemoteVideoState(), Application::RemoteVideoState::Stopped);
    EXPECT_EQ(f.stateSignals, 0);
    EXPECT_TRUE(f.Engine().Take().empty()) << "nothing done on an error";
    f.service->Dispose();
    EXPECT_TRUE(ended);
    f.service.reset();
}

TEST(VideoServiceTest, DisposingLeavesAndReleasesTheEngineAndNothingComesAfter) {
    ViewerFixture f;
    f.Join();
    f.Engine().JoinSucceeds();
    f.Engine().Take();
    // Leaves a delayed mute pending, so the disposal has something to cancel.
    f.service->MuteStream(true);
    f.service->Dispose();
    const auto lines = f.Engine().Take();
    EXPECT_EQ(lines, (std::vector<std::string>{"MuteAllRemoteVideoStreams(true)", "LeaveChannel", "DisableVideo",
                                              "Release"}));
    // Long enough for the one-second mute and for two retry periods of 15 s.
    f.Seconds(30);
    EXPECT_TRUE(f.Engine().Take().empty()) << "neither the mute step nor a retry runs after the service";
    f.service.reset();
}

}  // namespace
}  // namespace Tovak::Application
