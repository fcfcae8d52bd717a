/*
 * Checks the room's video layer, with its background animation, host video and break clip, and the
 * stream test screen with its buttons and statistics. Each test makes its own VideoViewsFixture,
 * builds the views with Room() or Stream(), and then changes a fake model and raises its event.
 * The views share those fakes, so they react to the event, and the test reads their objects
 * directly. Time comes from the fixture's driver: break times are set against its clock, and
 * frames have to be stepped before a delayed effect can be seen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeAudioViewModel.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/video/VideoPlayer.h"
#include "platform/video/LocalCamera.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "room/contracts/testing/FakeStreamService.h"
#include "room/contracts/testing/FakeVideoClipCache.h"
#include "room/views/video/BackgroundAnimationView.h"
#include "room/views/video/ChromaKeyView.h"
#include "room/views/video/RoomVideoTemplate.h"
#include "room/views/video/StreamStatsView.h"
#include "room/views/video/StreamSurfaceView.h"
#include "room/views/video/VideoBreakSurfaceView.h"
#include "room/views/video/VideoSurfaceView.h"

namespace Tovak::Application::Views {
namespace {

namespace Kit = Framework::ViewKit;
const std::filesystem::path Assets = VANDREL_ASSETS_DIR;
// The two break addresses are keys into the fake clip cache, which the fixture maps to local
// files, so no test downloads anything. Placement keeps pointers to these strings, which last as
// long as the program.
const std::string Break10 = "https://cdn.example/break10.mp4";
const std::string Break40 = "https://cdn.example/break40.mp4";

// A portrait canvas at 1080 x 1920: the room's title and cards panel under the video layer, as the round
// screen frames it.
struct VideoViewsFixture {
    // Members are initialised in the order they are declared, and the screen and the canvas are
    // both made from f, so f has to stay first.
    Engine::Testing::SceneFixture f;
    Engine::Testing::HeadlessScreen screen{f.world};
    Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
    // Set in the constructor to the object that Room() and Stream() build into. It is a child of
    // the canvas and belongs to the scene.
    Engine::SceneObject* layer = nullptr;
    std::shared_ptr<FakeVideoViewModel> video = std::make_shared<FakeVideoViewModel>();
    std::shared_ptr<FakeVideoBreakViewModel> breaks = std::make_shared<FakeVideoBreakViewModel>();
    std::shared_ptr<Framework::FakeAudioViewModel> voice = std::make_shared<Framework::FakeAudioViewModel>();
    std::shared_ptr<FakeVideoClipCache> clips = std::make_shared<FakeVideoClipCache>();
    std::shared_ptr<FakeStreamService> stream = std::make_shared<FakeStreamService>();

    VideoViewsFixture() {
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        auto& back = canvas.CreateChild<Engine::RectTransform>("Backdrop");
        // Anchors at the parent's opposite corners with no size added make the rectangle fill the
        // canvas; the video layer is set up the same way.
        back.SetAnchors({0, 0}, {1, 1});
        back.SetSizeDelta({0, 0});
        Kit::AddImage(back, "UI/Panel", Kit::Palette::Background);
        auto& rect = canvas.CreateChild<Engine::RectTransform>("VideoLayer");
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        layer = &rect.Object();
        Engine::RectTransform& title = Kit::PlaceFromTop(canvas, "Title", {0, 30}, {1000, 90});
        Kit::AddLabel(title, "LUCKY LOUNGE  -  ROUND 14", 54, Kit::Palette::Gold);
        clips->files[Break10] = Assets / "Video/Breaks/Break10.mp4";
        clips->files[Break40] = Assets / "Video/Breaks/Break40.mp4";
    }

    // The round's cards panel under the picture.
    void CardsPanel() {
        Engine::RectTransform& panel = Kit::PlaceFromTop(canvas, "Cards", {0, 1250}, {1020, 640});
        Kit::AddImage(panel, "UI/Panel", Kit::Palette::Panel);
        const char* rows[] = {"B  4   12   7   1   15", "I  22  17  30  19  25", "N  41  33  FREE  38  44",
                              "G  52  49  60  47  58", "O  71  64  75  62  69"};
        // Rows are 100 high and start 115 apart: the fifth starts at 40 + 4 x 115 = 500 and ends
        // at 600, inside the panel's 640.
        float top = 40;
        for (const char* row : rows) {
            Engine::RectTransform& line = Kit::PlaceFromTop(panel.Object(), row, {0, top}, {900, 100});
            Kit::AddLabel(line, row, 56, Engine::Color::White());
            top += 115;
        }
    }

    // Builds the room's views on the layer and connects the host video and the break clip to their
    // fakes. The background gets no model here; the tests see it follow the other two views. The
    // break clip also needs the voice model for muting and the cache to turn an address into a
    // file.
    RoomVideoViews Room() {
        RoomVideoViews views = RoomVideoTemplate::BuildRoom(*layer);
        views.hostVideo->Init(video);
        views.breakClip->Init(breaks, voice, clips);
        return views;
    }
    StreamViews Stream() {
        StreamViews views = RoomVideoTemplate::BuildStream(*layer);
        views.chromaKey->Init(stream);
        views.buttons->Init(stream);
        views.stats->Init(stream);
        return views;
    }
    void Seconds(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds), 30); }
    // Counts from the driver's clock, not the machine's, so that it agrees with Seconds(). A
    // negative value gives a time already past.
    Core::DateTime In(double seconds) { return f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds); }
    // Creates the folder when needed; a picture that cannot be written fails the test.
    void Shoot(const std::string& name) {
        const std::filesystem::path folder = ROOM_VIEWS_SCREENSHOTS;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(screen.Shoot(folder / (name + ".png")));
    }
};

TEST(VideoViewsTest, TheBackgroundShowsWithItsLogoUntilTheHostPlaysAndReturnsWhenTheHostStops) {
    VideoViewsFixture x;
    x.CardsPanel();
    RoomVideoViews views = x.Room();
    x.f.Frame();
    Engine::SceneObject& animation = *views.background->_animation;
    Engine::SceneObject& logo = *views.background->_logoAnimation;
    auto& surface = *views.hostVideo->_remoteVideoSurface;
    // Init has handed the surface to the model, which is where the remote picture is to be drawn.
    EXPECT_EQ(x.video->surface, &surface.Object());
    EXPECT_TRUE(animation.ActiveSelf());
    EXPECT_TRUE(logo.ActiveSelf()) << "the logo marks the change";
    // The surface is moved, not switched off: 2000 is more than the canvas's height of 1920.
    EXPECT_EQ(surface.AnchoredPosition().y, 2000) << "the host's surface waits out of sight";
    x.Shoot("Background");
    // The logo is still up on the first frame and has to be gone after 2.1 s.
    x.Seconds(2.1);
    EXPECT_FALSE(logo.ActiveSelf());

    struct Step {
        RemoteVideoState state;
        float y;
        bool background;
    };
    // A frozen picture keeps its place like a playing one, so a stall does not bring the
    // background back; a stop does.
    for (const Step& step : {Step{RemoteVideoState::Playing, 0, false}, Step{RemoteVideoState::Frozen, 0, false},
                             Step{RemoteVideoState::Stopped, 2000, true}}) {
        // The event carries no state, so the model has to hold the new one before it is raised.
        x.video->state = step.state;
        x.video->stateChanged.OnNext(Rx::Unit());
        EXPECT_EQ(surface.AnchoredPosition().y, step.y) << static_cast<int>(step.state);
        EXPECT_EQ(animation.ActiveSelf(), step.background) << static_cast<int>(step.state);
    }
    EXPECT_TRUE(logo.ActiveSelf()) << "the background's return is marked too";
}

TEST(VideoViewsTest, TheHostsVideoFillsThePictureArea) {
    VideoViewsFixture x;
    x.CardsPanel();
    RoomVideoViews views = x.Room();
    x.f.Frame();
    // A local clip stands in for the host: the test plays it on a separate object and puts its
    // texture on the remote surface itself.
    auto& player = x.canvas.CreateChild<Engine::RectTransform>("HostClip").Object().AddComponent<Engine::VideoPlayer>();
    player.OpenMedia(Assets / "Video/Host.mp4", true);
    x.Seconds(3);
    auto& surface = *views.hostVideo->_remoteVideoSurface;
    surface.Object().SetActive(true);
    surface.Object().GetComponent<Engine::RawImage>()->SetTexture(player.Texture());
    x.video->state = RemoteVideoState::Playing;
    x.video->stateChanged.OnNext(Rx::Unit());
    x.f.Frame();
    EXPECT_FALSE(views.background->_animation->ActiveSelf());
    x.Shoot("HostVideo");
}

// One break and what should be seen two frames after it is announced. `left` is the number of
// seconds until the round starts, negative once it has started. `startsAt` is a position in the
// clip in seconds and is checked just for a clip that plays at once.
struct Placement {
    const char* name;
    const std::string* clip;
    double left;
    bool shown;
    bool playingAtOnce;
    double startsAt;
};

TEST(VideoViewsTest, TheBreakClipIsPlacedToEndWhenTheRoundStarts) {
    // A clip has to start its own length before the round. The 10 s clip with 20 s left waits 10
    // s; the 40 s clip with 30 s left is already 10 s late, so it starts at second 10; for a round
    // that has begun nothing is shown.
    const Placement cases[] = {
        {"10 s clip, 20 s left", &Break10, 20, true, false, 0},
        {"40 s clip, 30 s left", &Break40, 30, true, true, 10},
        {"10 s clip, round started 5 s ago", &Break10, -5, false, false, 0},
    };
    for (const Placement& c : cases) {
        VideoViewsFixture x;
        RoomVideoViews views = x.Room();
        x.f.Frame();
        auto& player = *views.breakClip->_mediaPlayer;
        Engine::SceneObject& surface = *views.breakClip->_videoSurface;
        EXPECT_FALSE(surface.ActiveSelf());
        // The model says a break is on before the event is raised; for a break that comes too late
        // the view has to set this back to false.
        x.breaks->isVideoBreakActive = true;
        x.breaks->videoBreakStarted.RaiseSafe(x.In(c.left), *c.clip);
        x.f.driver.StepFrames(2);
        EXPECT_EQ(surface.ActiveSelf(), c.shown) << c.name;
        EXPECT_EQ(player.IsPlaying(), c.playingAtOnce) << c.name;
        EXPECT_EQ(views.background->IsVideoBreakActive(), c.shown) << c.name;
        if (!c.shown) {
            EXPECT_FALSE(x.breaks->isVideoBreakActive) << c.name << ": the break no longer counts";
            continue;
        }
        if (c.playingAtOnce) {
            EXPECT_NEAR(player.Time(), c.startsAt, 0.2) << c.name;
        } else {
            // For the 10 s clip this is 20 - 10 - 0.2 = 9.8 s, just before its start. The 0.4 s
            // that follow carry it past second 10, so the clip has then played for about 0.2 s.
            // Its length is read during the wait, so the clip is already open by then.
            x.Seconds(c.left - player.Duration() - 0.2);
            EXPECT_FALSE(player.IsPlaying()) << c.name << ": waits";
            x.Seconds(0.4);
            EXPECT_TRUE(player.IsPlaying()) << c.name << ": then plays from the start";
            EXPECT_LT(player.Time(), 0.5) << c.name;
        }
    }
}

TEST(VideoViewsTest, TheBreakClipPlaysToItsEndUnderTheVoiceSettingAndFallsBackOnAFailure) {
    VideoViewsFixture x;
    x.CardsPanel();
    RoomVideoViews views = x.Room();
    x.f.Frame();
    auto& player = *views.breakClip->_mediaPlayer;
    x.voice->voiceEnabled = false;
    // With 9 s left the 10 s clip starts at second 1, and it has sound to mute from the first
    // frames.
    x.breaks->videoBreakStarted.RaiseSafe(x.In(9), Break10);
    x.f.driver.StepFrames(2);
    EXPECT_TRUE(player.IsMuted()) << "voice off mutes the clip";
    x.voice->voiceSettingsChanged.RaiseSafe(true);
    EXPECT_FALSE(player.IsMuted());
    // A voice line mutes the clip even with the voice setting on, and the mute lasts until the
    // voice stops.
    x.voice->singleVoiceTriggered.RaiseSafe(std::nullopt);
    EXPECT_TRUE(player.IsMuted()) << "a voice line mutes it";
    x.voice->voiceStopped.RaiseSafe();
    EXPECT_FALSE(player.IsMuted());
    x.Seconds(2);
    EXPECT_EQ(views.breakClip->_videoSurface->GetComponentInChildren<Engine::AText>(true), nullptr)
        << "the clip shows with its own title, nothing laid over it";
    x.Shoot("BreakClip");
    // With the 2 s above this makes 10 s, past the round's start at 9 s, so the clip has reached
    // its end and must have reported it exactly once.
    x.Seconds(8);
    EXPECT_EQ(std::count(x.breaks->calls->begin(), x.breaks->calls->end(), "TryFinishVideoBrake"), 1);

    x.breaks->videoBreakFinished.RaiseSafe();
    // Two frames, since the surface is hidden first and the clip's texture let go a frame later.
    x.f.driver.StepFrames(2);
    EXPECT_FALSE(views.breakClip->_videoSurface->ActiveSelf());
    EXPECT_EQ(player.Texture(), nullptr) << "released a frame later";
    EXPECT_TRUE(views.background->_animation->ActiveSelf());

    // A clip from a path on the wire (or any address the cache refuses) is not played.
    x.breaks->videoBreakStarted.RaiseSafe(x.In(30), "/etc/passwd");
    x.f.driver.StepFrames(2);
    // The cache has no file for this address, so the player is never opened and the background
    // stays up.
    EXPECT_FALSE(player.IsOpen());
    EXPECT_FALSE(views.breakClip->_videoSurface->ActiveSelf());
    EXPECT_TRUE(views.background->_animation->ActiveSelf());
}

TEST(VideoViewsTest, TheDelayedStartEndsWithTheBreak) {
    VideoViewsFixture x;
    RoomVideoViews views = x.Room();
    x.f.Frame();
    auto& player = *views.breakClip->_mediaPlayer;
    // With 25 s left the 10 s clip is due in 15 s. The break ends after two frames, and the 20 s
    // run below goes past the due time to show that the waiting start was dropped.
    x.breaks->videoBreakStarted.RaiseSafe(x.In(25), Break10);
    x.f.driver.StepFrames(2);
    x.breaks->videoBreakFinished.RaiseSafe();
    x.Seconds(20);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsOpen());
}

TEST(VideoViewsTest, TheStreamViewsDriveTheServiceAndShowItsStatistics) {
    VideoViewsFixture x;
    StreamViews views = x.Stream();
    x.f.Frame();
    // Building the views registers the camera surface and nothing else; streaming waits for the
    // button.
    EXPECT_EQ(x.stream->calls, (std::vector<std::string>{"SetLocalVideoSurface"}));
    views.buttons->_streamStartButton->OnClick().RaiseSafe();
    x.stream->channelJoined.RaiseSafe();
    EXPECT_TRUE(views.buttons->IsActiveStream());
    views.buttons->_streamEndButton->OnClick().RaiseSafe();
    EXPECT_FALSE(views.buttons->IsActiveStream());
    x.f.driver.Loop().Pause();
    x.f.driver.Loop().Resume();
    // After the surface, the calls come from the start button, the end button, the pause and the
    // resume, in that order.
    EXPECT_EQ(x.stream->calls, (std::vector<std::string>{"SetLocalVideoSurface", "SetStreamActive(true)",
                                                        "SetStreamActive(false)", "SetStreamActive(false)",
                                                        "SetStreamActive(true)"}));

    StreamStats stats;
    stats.TxVideoKBitRate = 0;
    stats.LastmileDelay = 14;
    stats.CpuTotalUsage = 8.5;
    stats.TxPacketLossRate = 1;
    stats.RxPacketLossRate = 2;
    x.stream->streamStatsUpdate.RaiseSafe(stats);
    // The lowest rate starts at 65535 and skips zeros, or a stream that is not sending yet would
    // pin it at 0. Of 1150 and then 1190 it keeps 1150, while the current rate follows to 1190.
    EXPECT_EQ(views.stats->_lowestVideoRateValueLabel->Text(), "65535 Kbps") << "zero never lowers it";
    stats.TxVideoKBitRate = 1150;
    x.stream->streamStatsUpdate.RaiseSafe(stats);
    stats.TxVideoKBitRate = 1190;
    x.stream->streamStatsUpdate.RaiseSafe(stats);
    EXPECT_EQ(views.stats->_videoRateValueLabel->Text(), "1190 Kbps");
    EXPECT_EQ(views.stats->_lowestVideoRateValueLabel->Text(), "1150 Kbps");
    EXPECT_EQ(views.stats->_delayValueLabel->Text(), "14 ms");
    EXPECT_EQ(views.stats->_cpuUsageValueLabel->Text(), "8.5 %");
    // The loss label puts the Tx rate before the Rx rate, which is why the two are given different
    // values.
    EXPECT_EQ(views.stats->_packetLossValueLabel->Text(), "1%/2%");

    // The device path does not exist, so the screenshot needs no camera on the machine.
    Video::LocalCamera camera("/nonexistent/video0", 0);
    camera.Update(1.2);
    views.chromaKey->_localVideoSurface->GetComponent<Engine::RawImage>()->SetTexture(camera.Picture());
    x.Shoot("StreamTestCard");
}

}  // namespace
}  // namespace Tovak::Application::Views
