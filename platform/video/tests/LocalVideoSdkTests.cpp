/*
 * Runs the local video SDK on a manual clock and checks what a client would see: return codes,
 * connection states, callbacks and pictures. The fixture initialises one engine, gives it a
 * handler and writes each callback it listens to as a short line in `heard`. Tests join a channel,
 * advance time with Frames and compare those lines in order, because the callbacks arrive on later
 * frames and not inside the calls. Pictures are read through VideoFrame or through a renderer
 * attached to a scene object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/testing/AudioTesting.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/video/LocalVideoSdk.h"
#include "platform/video/VideoEventHandler.h"
#include "platform/video/VideoRenderer.h"

namespace Tovak::Video {
namespace {

// The macro has to be defined by the build as the path of the assets folder.
const std::filesystem::path Assets = VANDREL_ASSETS_DIR;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so a caller should also check for text it expects.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A local SDK over a world on a manual clock, and what its engine's handler heard as lines.
struct LocalFixture : Engine::Testing::AudioFixture {
    Core::TempDirectory folder;
    // Members are initialised in the order they are declared: the SDK needs the folder's path, and
    // the engine below is made from the SDK. Nothing here creates the "no-camera" entry, which is
    // why a broadcaster gets the test card.
    LocalVideoSdk sdk{world, Assets / "Video", folder.Path() / "no-camera"};
    std::shared_ptr<IVideoEngine> engine = sdk.CreateEngine();
    std::shared_ptr<VideoEventHandler> handler = std::make_shared<VideoEventHandler>();
    std::vector<std::string> heard;
    std::vector<Core::EventConnection> connections;

    explicit LocalFixture(ClientRole role = ClientRole::Audience, std::optional<LogConfig> log = {}) {
        EngineContext context;
        context.appId = "app";
        context.logConfig = std::move(log);
        engine->Initialize(context);
        engine->InitEventHandler(handler);
        // The role is set before any test joins; it decides whether a host appears in the channel,
        // as the viewer and broadcaster tests show.
        engine->SetClientRole(role, {});
        engine->EnableVideo();
        connections.push_back(handler->JoinChannelSuccess.Connect(
            [this](const RtcConnection& c, int) { heard.push_back("Joined " + c.channelId); }));
        connections.push_back(handler->UserJoined.Connect(
            [this](const RtcConnection&, std::uint32_t uid, int) { heard.push_back("User " + std::to_string(uid)); }));
        connections.push_back(handler->RemoteVideoStateChanged.Connect(
            [this](const RtcConnection&, std::uint32_t uid, RemoteVideoState state, RemoteVideoStateReason, int) {
                heard.push_back(std::to_string(uid) + " " + std::string(ToString(state)));
            }));
        connections.push_back(
            handler->LeaveChannel.Connect([this](const RtcConnection&, const RtcStats&) { heard.push_back("Left"); }));
        connections.push_back(handler->RtcStatsReported.Connect([this](const RtcConnection&, const RtcStats& stats) {
            heard.push_back("Stats " + std::to_string(stats.txVideoKBitRate));
        }));
    }
    // One frame is 1/30 s, so 30 frames make a second of the manual clock.
    void Frames(int count) { AudioFixture::Frames(count, 1.0 / 30); }
};

TEST(LocalVideoSdkTest, AViewerSeesUserOnePlayTheHostClipInTheRenderer) {
    LocalFixture f;
    auto& surface = f.scene.CreateObject<Engine::RectTransform>("Surface").Object();
    VideoRenderer& renderer = VideoRenderer::AttachTo(surface, f.engine);
    std::vector<std::pair<int, int>> sizes;
    (void)renderer.TextureSizeModified().Add([&sizes](int w, int h) { sizes.emplace_back(w, h); });
    // The renderer is bound and enabled before the join, so it has to pick up the picture by
    // itself once the host's video starts.
    renderer.SetForUser(1, "room-1", VideoSourceType::Remote);
    renderer.SetEnable(true);

    EXPECT_EQ(f.engine->JoinChannel(std::string("token"), "room-1", "player", 7), 0);
    EXPECT_EQ(f.engine->GetConnectionState(), ConnectionState::Connecting);
    // The refused second join must not disturb the first: the lines checked below hold a single
    // "Joined room-1".
    EXPECT_EQ(f.engine->JoinChannel(std::string("token"), "room-1", "player", 7), -17) << "already joining";
    EXPECT_TRUE(f.heard.empty()) << "callbacks come a frame later";
    f.Frames(4);
    EXPECT_EQ(f.engine->GetConnectionState(), ConnectionState::Connected);
    EXPECT_EQ(f.heard, (std::vector<std::string>{"Joined room-1", "User 1", "1 Starting", "1 Decoding"}));
    const auto* image = surface.GetComponent<Engine::RawImage>();
    ASSERT_NE(image->Texture(), nullptr);
    EXPECT_EQ(image->Texture()->Width(), 480);
    // One entry means that the size was reported once, not again on each frame that draws the same
    // clip.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{480, 480}}));
    EXPECT_EQ(f.engine->VideoFrame(1, "room-2", VideoSourceType::Remote), nullptr) << "another channel";
    EXPECT_EQ(f.engine->VideoFrame(2, "room-1", VideoSourceType::Remote), nullptr) << "another user";

    f.engine->MuteAllRemoteVideoStreams(true);
    f.Frames(1);
    EXPECT_EQ(f.heard.back(), "1 Stopped");
    // Muting takes the picture away as well as reporting Stopped; unmuting goes straight to
    // Decoding with no second Starting.
    EXPECT_EQ(f.engine->VideoFrame(1, "room-1", VideoSourceType::Remote), nullptr);
    f.engine->MuteAllRemoteVideoStreams(false);
    f.Frames(1);
    EXPECT_EQ(f.heard.back(), "1 Decoding");

    // Cleared so that the comparison below proves "Left" is the only callback a leave brings.
    f.heard.clear();
    EXPECT_EQ(f.engine->LeaveChannel(), 0);
    // The state changes inside LeaveChannel, while the callback waits for the next frame.
    EXPECT_EQ(f.engine->GetConnectionState(), ConnectionState::Disconnected);
    f.Frames(1);
    EXPECT_EQ(f.heard, (std::vector<std::string>{"Left"}));
    EXPECT_EQ(f.engine->VideoFrame(1, "room-1", VideoSourceType::Remote), nullptr);
}

TEST(LocalVideoSdkTest, AChannelsOwnClipPlaysInPlaceOfTheHostClip) {
    LocalFixture f;
    const Core::TempDirectory clips;
    std::filesystem::copy_file(Assets / "Video/Host.mp4", clips.Path() / "Host.mp4");
    // A channel's own clip is found by the channel's name plus ".mp4". The two clips differ in
    // width, 640 for this one and 480 for the host clip, so the picture's width tells which one
    // plays.
    std::filesystem::copy_file(Assets / "Video/Breaks/Break10.mp4", clips.Path() / "room-9.mp4");
    LocalVideoSdk sdk(f.world, clips.Path());
    // This engine gets no handler: pictures must come without one.
    const auto engine = sdk.CreateEngine();
    engine->Initialize(EngineContext{});
    engine->EnableVideo();
    // The second name contains a path and must get the host clip, although it ends in the name of
    // a channel that has its own.
    for (const auto& [channel, width] : {std::pair<std::string, int>{"room-9", 640}, {"../room-9", 480}}) {
        engine->JoinChannel({}, channel, "", 0);
        f.Frames(3);
        const auto picture = engine->VideoFrame(1, channel, VideoSourceType::Remote);
        ASSERT_NE(picture, nullptr) << channel;
        EXPECT_EQ(picture->Width(), width) << channel;
        // Leaving lets the same engine join the next channel; a join on top of another is refused,
        // as the viewer test shows with -17.
        engine->LeaveChannel();
    }
}

TEST(LocalVideoSdkTest, NoCallbackComesAfterTheHandlerIsRemovedOrTheEngineReleased) {
    for (const bool release : {false, true}) {
        LocalFixture f;
        // The join leaves callbacks pending, and the handler goes before any frame has run. The
        // four frames below are as many as the viewer test needs to hear everything from "Joined"
        // to "Decoding".
        f.engine->JoinChannel({}, "room-1", "", 0);
        if (release) {
            f.engine->Release();
        } else {
            f.engine->RemoveEventHandler();
        }
        f.Frames(4);
        EXPECT_TRUE(f.heard.empty()) << release;
    }
}

TEST(LocalVideoSdkTest, ABroadcasterPreviewsTheTestCardWithoutACameraAndReportsStats) {
    LocalFixture f(ClientRole::Broadcaster);
    // The broadcaster's own picture is asked for with uid 0 and an empty channel name, and it is
    // there after StartPreview without any join.
    EXPECT_EQ(f.engine->VideoFrame(0, "", VideoSourceType::PrimaryCamera), nullptr) << "before the preview";
    f.engine->StartPreview();
    const auto card = f.engine->VideoFrame(0, "", VideoSourceType::PrimaryCamera);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Width(), 480);
    EXPECT_EQ(card->Height(), 480);

    EXPECT_EQ(f.engine->JoinChannel(std::string("token"), "room-1", "", 1), 0);
    f.Frames(1);
    EXPECT_EQ(f.heard, (std::vector<std::string>{"Joined room-1"})) << "no host joins a broadcaster";
    // With the frame above this makes 62 frames, about 2.07 s, just past the two seconds between
    // statistics reports.
    f.Frames(61);
    EXPECT_EQ(f.heard.back(), "Stats 1150");
}

TEST(LocalVideoSdkTest, TheLogStaysWithinItsSizeAndNeverHoldsTheToken) {
    // Declared before the fixture, so it is destroyed after it: the folder outlives the engine
    // that writes the log.
    const Core::TempDirectory logs;
    const auto file = logs.Path() / "agora.log";
    LocalFixture f(ClientRole::Audience, LogConfig{file, 1, LogLevel::Info});
    // The limit of 1 KB is 1024 bytes, which 40 rounds exceed once a round logs 26 bytes or more
    // (40 x 26 = 1040). The size is checked in every round, so a brief overrun fails too.
    for (int i = 0; i < 40; ++i) {
        f.engine->JoinChannel(std::string("secret-token-123"), "room-" + std::to_string(i), "", 1);
        f.engine->LeaveChannel();
        ASSERT_LE(std::filesystem::file_size(file), 1024u) << i;
    }
    const std::string text = ReadAll(file);
    // Shows that joins are logged at all; without it, an empty log would pass the check for the
    // token.
    EXPECT_NE(text.find("with a token"), std::string::npos);
    EXPECT_EQ(text.find("secret-token"), std::string::npos);
}

}  // namespace
}  // namespace Tovak::Video
