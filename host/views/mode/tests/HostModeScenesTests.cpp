// Host mode's scenes and the message box over their round screen: the rows handed in reach the scene's
// options, the talking points show one per round end, the directors' messages as red notices.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bingo/contracts/testing/FakeBingoViewModel.h"
#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/info/NextRoundView.h"
#include "framework/ui/ViewKit.h"
#include "host/contracts/testing/FakeHostModeService.h"
#include "host/views/mode/HostModeHudTemplate.h"
#include "host/views/mode/HostModeHudView.h"
#include "host/views/mode/HostModeMessageView.h"
#include "host/views/mode/HostModeScenes.h"
#include "platform/di/Container.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/common/BingoCall.pb.h"
#include "protocol/common/CardPackage.pb.h"
#include "protocol/common/LuckyRocketCallResult.pb.h"
#include "protocol/common/RoundRules.pb.h"
#include "room/views/chat/ChatMutePlayerView.h"
#include "room/views/chat/HostModeChatView.h"
#include "room/views/host/HostMessageView.h"
#include "room/views/video/ChromaKeyView.h"

namespace Tovak::BingoClient {
namespace {

// The show's talking points as a test sets them.
class TalkingPoints final : public Application::IShowApiViewModel {
public:
    // Hands out the same object that `config` points to, so a test can change a setting after Init
    // and the message box sees it at the next round end.
    std::shared_ptr<const Application::TalkingPointsConfig> TalkingPointsConfig() const override {
        return config;
    }
    std::shared_ptr<Application::TalkingPointsConfig> config =
        std::make_shared<Application::TalkingPointsConfig>();
};

// Two separate functions with empty bodies: only their addresses matter, to tell which row landed
// in which option.
void StandIns(Di::Container&) {}
void Stream(Di::Container&) {}

// Runs `build` but never `installRoom`, so it checks the scene's objects and the links between
// them, not what the container composes.
TEST(HostModeScenesTests, TheScenesTakeTheRowsHandedInAndBuildTheStripAndTheMessageBoxOverTheRoundScreen) {
    using Row = void (*)(Di::Container&);
    const HostModeSceneOptions options = HostModeScenes({}, &StandIns, &Stream);
    // Stops the test here if either is empty, since `build` is called further down.
    ASSERT_TRUE(options.installRoom && options.build);
    EXPECT_FALSE(options.build43) << "the 4:3 scene is built as the other";
    // std::function's target() gives null unless the stored callable has exactly this type, so the
    // check has to come before the pointer is read.
    ASSERT_NE(options.standIns.target<Row>(), nullptr);
    EXPECT_EQ(*options.standIns.target<Row>(), &StandIns);
    ASSERT_NE(options.stream.target<Row>(), nullptr);
    EXPECT_EQ(*options.stream.target<Row>(), &Stream);

    Engine::Testing::SceneFixture f;
    options.build(f.scene);
    // Root names are how the parts are found; renaming a canvas in the scene code breaks these
    // lookups.
    const Engine::SceneObject* strip = f.scene.FindRoot("Canvas_HostMode");
    ASSERT_NE(strip, nullptr);
    EXPECT_NE(strip->GetComponentInChildren<HostModeHudView>(), nullptr);
    const Engine::SceneObject* messages = f.scene.FindRoot("Canvas_HostModeMessages");
    ASSERT_NE(messages, nullptr);
    EXPECT_NE(messages->GetComponentInChildren<HostModeMessageView>(), nullptr);
    EXPECT_NE(f.scene.FindRoot("Game_Bingo"), nullptr) << "the round screen";
    const Engine::SceneObject* chat = f.scene.FindRoot("Canvas_HostModeChat");
    ASSERT_NE(chat, nullptr);
    const auto* view = chat->GetComponentInChildren<Application::Views::HostModeChatView>();
    ASSERT_NE(view, nullptr);
    // The panel sits on the pop-ups' canvas, not under the chat's, so the link has to be made by
    // hand when the chat is added.
    EXPECT_NE(view->_chatMutePlayerView.Get(), nullptr) << "a row's tap opens the sender panel";
    // 20 + 435 = 455 against 465, which leaves ten units between them.
    static_assert(HostModeChatTop + HostModeChatHeight <= HostModeStripTop, "the chat ends above the strip");

    // The player's camera: its surface handed to the stream service, drawn by the round camera behind the
    // cards.
    const Engine::SceneObject* camera = f.scene.FindRoot("Canvas_HostModeCamera");
    // Null as well when the round screen has no camera, because AddHostModeCamera then returns
    // before making its canvas.
    ASSERT_NE(camera, nullptr);
    const auto* chroma = camera->GetComponentInChildren<Application::Views::ChromaKeyView>();
    ASSERT_NE(chroma, nullptr);
    EXPECT_NE(chroma->_localVideoSurface.Get(), nullptr);
    const auto* canvas = camera->GetComponent<Engine::Canvas>();
    EXPECT_EQ(canvas->RenderMode(), Engine::CanvasRenderMode::ScreenSpaceCamera);
    // Compared by pointer: it has to be the very camera that draws the cards, or the sorting
    // behind them would not hold.
    EXPECT_EQ(canvas->WorldCamera(), RoundScreenComposition::FindRoundCamera(f.scene));
}

// The banner pops up above the strip, over the chat's input, and the directors' messages show below it: a
// notice and a message never lie over each other, and neither over the strip.
TEST(HostModeScenesTests, TheBannerAboveTheStripAndTheMessagesBelowItNeverCoverEachOther) {
    Engine::Testing::SceneFixture f;
    // Set before the scene is built, to the size the layout constants are written for, so that
    // measured edges can be compared with them directly.
    f.world.SetScreenSize(1080, 1920);
    HostModeScenes({}, &StandIns, &Stream).build(f.scene);
    // Top and bottom edges in the screen's units from its top.
    const auto edges = [&f](const char* root, const char* path) {
        const auto& rect = f.scene.FindRoot(root)->Find(path)->TransformAs<Engine::RectTransform>();
        const auto corners = rect.WorldCorners();
        // World y grows upwards while the layout counts down from the top, hence 1920 - y; corner
        // 1 is the upper left and corner 0 the lower left.
        return std::pair{1920 - corners[1].y, 1920 - corners[0].y};
    };
    const auto [bannerTop, bannerBottom] = edges("Canvas_HostMode", "HostModeHud/HostModeNotification");
    const auto [stripTop, stripBottom] = edges("Canvas_HostMode", "HostModeHud/HostModeStrip");
    const auto [bandTop, bandBottom] = edges("Canvas_HostModeMessages", "HostModeMessagesBand");
    const auto [chatTop, chatBottom] = edges("Canvas_HostModeChat", "HostModeChat");
    EXPECT_FLOAT_EQ(stripTop, HostModeStripTop);
    EXPECT_LE(bannerBottom, stripTop);
    // The band starts at 465 + StripHeight, the ten units of gap and the ten of margin cancelling
    // out, so it may touch the strip but not overlap it.
    EXPECT_LE(stripBottom, bandTop);
    EXPECT_GE(bannerTop, chatTop) << "the banner lies over the chat's foot";
    EXPECT_LE(chatBottom, stripTop);
    // The band is 150 + 2 * 10 = 170 high, so its foot lies at 635 + StripHeight: a strip higher
    // than 155 would push it past 790.
    EXPECT_LE(bandBottom, 790) << "clear of the card purchase panel";

    // The round's own count-down lay faintly under the strip's right end; it shows below the strip.
    const Engine::Camera* camera = RoundScreenComposition::FindRoundCamera(f.scene);
    const NextRoundView* next = RoundScreenComposition::FindNextRoundView(f.scene);
    ASSERT_TRUE(camera != nullptr && next != nullptr);
    // The count-down is drawn by a sprite in the world, not on a canvas, so its edges have to go
    // through the round camera to become screen units.
    const auto* panel = next->Object().Find("GRP_Content/IMG_Panel")->GetComponent<Engine::SpriteRenderer>();
    const Engine::Bounds bounds = panel->WorldBounds();
    // The upper bound in the world becomes the smaller distance from the top once y is turned
    // round.
    const float countdownTop = 1920 - camera->WorldToScreenPoint(bounds.Max()).y;
    const float countdownBottom = 1920 - camera->WorldToScreenPoint(bounds.Min()).y;
    // Together with the check below this pins HostModeCountdownDrop from both sides: too small
    // leaves the panel under the strip, too large runs it into the purchase panel.
    EXPECT_GE(countdownTop, stripBottom);
    EXPECT_LE(countdownBottom, 790) << "clear of the card purchase panel";
}

// Sets up the message box without the round screen. Tests fill `points` first, call Open() once,
// then raise events on `round` and `control` and read the text with Shown().
struct MessageBoxTest : ::testing::Test {
    Engine::Testing::SceneFixture f;
    Engine::Testing::HeadlessScreen screen{f.world};
    std::shared_ptr<FakeBingoViewModel> round = std::make_shared<FakeBingoViewModel>();
    std::shared_ptr<FakeHostModeService> control = std::make_shared<FakeHostModeService>();
    std::shared_ptr<TalkingPoints> points = std::make_shared<TalkingPoints>();
    HostModeMessageView* view = nullptr;

    void Open(bool talkingPoints) {
        // The round screen's place behind the box, and the strip the messages slide over.
        Engine::SceneObject& back = f.scene.CreateObject<Engine::RectTransform>("Backdrop").Object();
        // Below the strip's and the messages' canvases, so the backdrop never covers what a
        // screenshot should show.
        back.AddComponent<Engine::Canvas>().SetSortingOrder(-1);
        back.AddComponent<Engine::CanvasScaler>();
        back.AddComponent<Engine::Image>().SetColor(Framework::ViewKit::Palette::Background);
        HostModeHudTemplate::AddToScene(f.scene, HostModeStripTop);
        AddHostModeMessages(f.scene);
        view = f.scene.FindRoot("Canvas_HostModeMessages")->GetComponentInChildren<HostModeMessageView>();
        // The switch is set before Init and the first step, so the view never runs with the other
        // value.
        view->_talkingPoints = talkingPoints;
        view->Init(round, control, nullptr, nullptr, points, nullptr);
        f.driver.Step();
    }
    // The text last put in the box, whether or not the message is still on the screen; it is empty
    // until the first one.
    std::string Shown() const { return view->_hostMessageView->_message->Text(); }
    void Run(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
};

TEST_F(MessageBoxTest, TalkingPointsOfTheDayRotateOnePerRoundEndAndTheDirectorsMessagesShowRed) {
    // Taken from the driver's clock, so which list counts as today's does not depend on when the
    // test is run.
    const Core::DateTime now = f.driver.Clock().UtcNow();
    // Yesterday's list comes first on purpose: picking the first entry instead of matching the day
    // would show "Yesterday".
    points->config->TalkingPoints = {{now - Core::TimeSpan::FromDays(1), {"Yesterday"}},
                                     {now, {"Say hello to the room", "Ask who is from Leeds"}}};
    points->config->Ttl = 4;
    points->config->Delay = 0;
    Open(true);
    std::vector<std::string> shown;
    // Three round ends for two points, so the third has to wrap round to the first.
    for (int end = 0; end < 3; ++end) {
        round->roundFinished.Raise();
        Run(0.6);
        shown.push_back(Shown());
    }
    EXPECT_THAT(shown, ::testing::ElementsAre("Say hello to the room", "Ask who is from Leeds",
                                              "Say hello to the room"));
    EXPECT_EQ(view->_hostMessageView->_background->Color(), view->_hostMessageView->_greenColor);

    // With a delay, the point waits for it.
    points->config->Delay = 3;
    round->roundFinished.Raise();
    // Two of the three seconds: the box still holds the point from the third round end. The next
    // wait brings it to 3.5 s, and the fourth end shows the second point.
    Run(2);
    EXPECT_EQ(Shown(), "Say hello to the room");
    Run(1.5);
    EXPECT_EQ(Shown(), "Ask who is from Leeds");

    auto message = std::make_shared<Api::HostAppNotification>();
    message->set_message("Wave at the camera!");
    message->set_time_on_screen(8);
    // Needs no round end, and takes the place of the talking point shown just before.
    control->hostMessageReceived.Raise(message);
    Run(0.6);
    EXPECT_EQ(Shown(), "Wave at the camera!");
    EXPECT_EQ(view->_hostMessageView->_background->Color(), view->_hostMessageView->RedColor());
    EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("host") / "host-mode-message-box.png"));
}

TEST_F(MessageBoxTest, WithTalkingPointsSwitchedOffRoundEndsShowNothing) {
    // A point for today is there to be shown, so only the switch can hold it back.
    points->config->TalkingPoints = {{f.driver.Clock().UtcNow(), {"Say hello to the room"}}};
    Open(false);
    round->roundFinished.Raise();
    Run(1);
    EXPECT_EQ(Shown(), "");
    // The rotation does not move either: round ends with the switch off use up no points.
    EXPECT_EQ(view->TalkingPointsCounter(), 0);
}

}  // namespace
}  // namespace Tovak::BingoClient
