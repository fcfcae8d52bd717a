// The live room end to end: the game's compositions against the loopback back end, the video SDK faked.
#include <gtest/gtest.h>

#include <string>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/RoomArea.h"
#include "backend/areas/ShowArea.h"
#include "backend/areas/VideoArea.h"
#include "bingo/BingoService.h"
#include "framework/contracts/IApplicationService.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/video/testing/FakeVideoSdk.h"
#include "protocol/api/GetListOfGamesResponse.pb.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/common/LuckyRocketCallResult.pb.h"
#include "protocol/common/RoundState.pb.h"
#include "room/contracts/IShowApiService.h"
#include "room/views/RoomScreenComposition.h"
#include "room/views/video/BackgroundAnimationView.h"
#include "room/views/video/VideoBreakSurfaceView.h"
#include "room/views/video/VideoSurfaceView.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;
namespace RoomScreen = Application::Views::RoomScreenComposition;

// The back end serving the game's break clips.
Backend::LocalBackend::Options WithClips() {
    // Only the clips folder departs from the default options. VANDREL_ASSETS_DIR is filled in at
    // build time, so the clips are looked for under a path fixed when the test was compiled.
    Backend::LocalBackend::Options options;
    options.clipsFolder = std::filesystem::path(VANDREL_ASSETS_DIR) / "Video" / "Breaks";
    return options;
}

// The fixture owns one back end and one client. Its members are built in the order declared and
// each needs an earlier one: the environment and the client take the backend, the log takes the
// client's clock. Moving a member above the one it uses would hand it an object not yet built.
class LiveRoomLoopbackTest : public ::testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so the backend can still be asked
    // here. The check thus covers each test of the fixture without being repeated in it.
    ~LiveRoomLoopbackTest() override { EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{}); }

    bool InState(ApplicationState state) { return client.InState(state); }
    // The room as the lobby enters it: the show's main room.
    void EnterTheMainRoom() {
        // Each wait prepares the next step: the lobby first, then the show's main game, then a
        // round with an id. A caller schedules the round beforehand, or the last wait has nothing
        // to find.
        client.Start();
        ASSERT_TRUE(client.RunUntil([&] { return InState(ApplicationState::Lobby); }));
        Engine::Scene* overlay = client.app.project->Scenes().GetSceneByName("Overlay");
        auto shows = client.app.project->Scenes()
                         .ContextOf(*overlay)
                         ->Container()
                         .Resolve<Application::IShowApiService>();
        // MainGame() is an optional that may still be empty in the lobby, and the next line
        // dereferences it.
        ASSERT_TRUE(client.RunUntil([&] { return shows->MainGame().has_value(); }));
        client.Navigator()->PlayGame(*shows->MainGame());
        // Round() can be null while the room is coming up, so it is tested before its id is read.
        ASSERT_TRUE(client.RunUntil([&] { return client.Round() != nullptr && client.Round()->RoundId(); }));
    }
    // The log's last lines, for a failure.
    std::string Tail() const {
        const std::vector<std::string> lines = log.Lines();
        std::string text;
        // The size is compared before subtracting because it is unsigned: 45 lines start at index
        // 15, while 12 lines start at 0 instead of wrapping round to a huge index.
        for (std::size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i) {
            text += lines[i].substr(0, 300) + "\n";
        }
        return text;
    }
    // Null until the app has created its engine, so a test waits for it before use. Inside this
    // class "Engine::" still names the namespace, since lookup before "::" ignores functions.
    Video::Testing::FakeVideoEngine* Engine() { return client.app.videoSdk->Engine(); }
    std::string InSeconds(double seconds) {
        // Counted from the driver's clock at the moment of the call, so the same argument gives a
        // later time later in a test.
        return (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    }

    Backend::LocalBackend backend{WithClips()};
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
};

// The host's video plays in the room's channel; a break clip fetched from the back end over HTTPS covers
// it until the next ball; when the show finishes the room's background returns.
TEST_F(LiveRoomLoopbackTest, TheHostPlaysABreakClipEndsWithABallAndTheBackgroundFollowsTheShow) {
    // Scheduled before the room is entered, as EnterTheMainRoom waits for a round with an id.
    backend.Room().ScheduleRound(InSeconds(120));
    EnterTheMainRoom();
    ASSERT_TRUE(client.RunUntil([&] { return Engine() != nullptr && !Engine()->channelId.empty(); }));
    EXPECT_EQ(Engine()->channelId, Backend::ShowArea::ChannelOf(backend.GameId()));
    EXPECT_EQ(Engine()->lastToken, Backend::RoomArea::ViewerToken);
    // The fake is told what to report, in the order a real call would go: the join succeeds, user
    // 1 arrives, then that user's video decodes.
    Engine()->JoinSucceeds();
    Engine()->UserJoins(1);
    Engine()->RemoteVideo(1, Video::RemoteVideoState::Decoding);
    // The room finishes loading 2 s after the join.
    client.RunFor(Core::TimeSpan::FromSeconds(3));

    const auto views = RoomScreen::FindVideoViews(*client.RoomScene());
    ASSERT_NE(views.hostVideo, nullptr);
    // Height 0 is the surface's shown position; the end of the test expects it moved by
    // _disabledSurfaceShift.
    EXPECT_EQ(views.hostVideo->_remoteVideoSurface->AnchoredPosition().y, 0) << "in place";
    EXPECT_FALSE(views.background->_animation->ActiveSelf());

    backend.Area<Backend::VideoArea>().StartBreak(InSeconds(60));
    ASSERT_TRUE(client.RunUntil([&] { return views.breakClip->_videoSurface->ActiveSelf(); }, 600))
        << "the clip fetched, opened and shown";
    // Either clip may be picked, so the two counts are added: 1 + 0 or 0 + 1 passes, while a
    // second fetch or none fails.
    EXPECT_EQ(
        backend.RequestsTo("/clips/Break10.mp4").size() + backend.RequestsTo("/clips/Break40.mp4").size(),
        1u);
    EXPECT_TRUE(views.background->IsVideoBreakActive());

    // Taken before the call, so the wait below looks for a rise and does not depend on how many
    // balls were already out.
    const int balls = client.Round()->BallCalls().Count();
    backend.Room().CallBall(7);
    ASSERT_TRUE(client.PumpUntil([&] { return client.Round()->BallCalls().Count() > balls; }));
    ASSERT_TRUE(client.RunUntil([&] { return !views.breakClip->_videoSurface->ActiveSelf(); }));

    backend.Area<Backend::VideoArea>().FinishLiveShow();
    // The app must ask to leave first; only then does the test confirm it with Leaves(), after
    // which the background is awaited.
    ASSERT_TRUE(client.RunUntil([&] { return Engine()->Count("LeaveChannel") > 0; })) << Tail();
    Engine()->Leaves();
    ASSERT_TRUE(client.RunUntil([&] { return views.background->_animation->ActiveSelf(); }));
    EXPECT_EQ(views.hostVideo->_remoteVideoSurface->AnchoredPosition().y,
              views.hostVideo->_disabledSurfaceShift);
    client.Shoot("live-room-background", "room");
}

}  // namespace
}  // namespace Tovak::RoundLoopback
