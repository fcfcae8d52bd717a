// The host's window views: the toggle button, the scalable and draggable panel, the recognition screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "apps/vandrel-host/views/menu/HostMenuTemplates.h"
#include "apps/vandrel-host/views/tests/ShowRooms.h"
#include "apps/vandrel-host/views/window/ExitPanelView.h"
#include "apps/vandrel-host/views/window/ExitToSceneView.h"
#include "apps/vandrel-host/views/window/RecognitionModeView.h"
#include "apps/vandrel-host/views/window/ResizeView.h"
#include "apps/vandrel-host/views/window/ResolutionView.h"
#include "apps/vandrel-host/views/window/SelectButtonView.h"
#include "framework/ui/Dropdown.h"
#include "framework/ui/ViewKit.h"
#include "host/contracts/testing/FakeHostApplicationViewModel.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Canvas.h"

namespace Tovak::HostApplication::Testing {
namespace {

namespace Kit = Framework::ViewKit;

// Common ground for the tests below: a portrait screen of 1080 by 1920 with one canvas that the
// views and their parts are placed on. Tests set a view's public references by hand, then step the
// driver so that its OnStart runs.
struct WindowViewsFixture {
    Engine::Testing::SceneFixture f;
    // Initialised from f, so f has to stay declared above it.
    Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();

    WindowViewsFixture() {
        f.world.SetScreenSize(1080, 1920);
        canvas.AddComponent<Engine::Canvas>();
    }
    // Builds a toggle whose image starts on the same sprite as _defaultColor, so the first click
    // has a different picture to change to. The toggle is returned by value, while its button and
    // image live on in the scene under the canvas.
    Views::SelectButtonView Toggle(const std::string& name) {
        Engine::RectTransform& rect = Kit::PlaceFromTop(canvas, name, {0, 40}, {120, 120});
        Views::SelectButtonView toggle;
        toggle.image = &Kit::AddImage(rect, "UI/Circle", Engine::Color::White());
        toggle._button = &rect.Object().AddComponent<Engine::Button>();
        toggle._defaultColor = Engine::DrawnSprites::Find("UI/Circle");
        toggle._activeColor = Engine::DrawnSprites::Find("UI/Panel");
        return toggle;
    }
};

// Three clicks tell false, true, false: a listener hears the state as it was before the click.
// ResizeView relies on this when it negates the value to get the new state.
TEST(WindowViewsTest, TheToggleTellsTheStateBeforeEachClickAndShowsTheOtherPicture) {
    WindowViewsFixture s;
    Views::SelectButtonView toggle = s.Toggle("BTN_Toggle");
    std::vector<bool> told;
    // Held in a local so that the subscription lasts through all three clicks.
    Core::EventConnection heard = toggle.Subscribe([&told](bool state) { told.push_back(state); });
    toggle._button->OnClick().Raise();
    EXPECT_EQ(toggle.image->Sprite(), toggle._activeColor);
    toggle._button->OnClick().Raise();
    EXPECT_EQ(toggle.image->Sprite(), toggle._defaultColor);
    toggle._button->OnClick().Raise();
    EXPECT_EQ(told, (std::vector<bool>{false, true, false}));
}

// Covers scaling first and dragging second. The scale ends at 1, so that in the drag part one unit
// of pointer travel is one unit of panel travel.
TEST(WindowViewsTest, ThePanelScalesWithOneDecimalAndDragsOnlyInMoveModeWithoutAJump) {
    WindowViewsFixture s;
    Engine::RectTransform& panel = Kit::PlaceFromTop(s.canvas, "Panel", {0, 600}, {400, 300});
    Engine::RectTransform& sliderRect = Kit::PlaceFromTop(s.canvas, "Slider", {0, 1400}, {600, 60});
    auto& view = s.canvas.AddComponent<Views::ResizeView>();
    view._resizePanel = &panel;
    view._slider = &sliderRect.Object().AddComponent<Engine::Slider>();
    view._slider->SetMinValue(0.5f);
    view._slider->SetMaxValue(3);
    view._sliderText = &Kit::AddLabel(Kit::PlaceFromTop(s.canvas, "TMP_Scale", {0, 1480}, {400, 60}), "", 40,
                                      Engine::Color::White());
    view._moveBtn = s.Toggle("BTN_Move");
    // The first step runs OnStart, which takes the panel's own scale of 1 as the slider value and
    // connects the slider and the move button. The references above must be set by then.
    s.f.driver.Step();
    EXPECT_EQ(view.SliderValue(), 1);
    // 1.25 is exact in binary, so it is a true tie between 1.2 and 1.3, and the text is expected
    // to show 1.2. The panel itself still gets the unrounded 1.25.
    for (const auto& [value, text] : std::vector<std::pair<float, std::string>>{
             {2, "Scale 2.0"}, {1.25f, "Scale 1.2"}, {1, "Scale 1.0"}}) {
        view._slider->SetValue(value);
        EXPECT_EQ(view._sliderText->Text(), text) << value;
        EXPECT_EQ(panel.LocalScale().y, value);
    }

    Engine::Input& input = s.f.world.Input();
    const Engine::Vector3 start = panel.LocalPosition();
    input.PressPointer({500, 900});
    s.f.driver.Step();
    // With move mode off, a held pointer only makes each frame measure the offset again; after
    // this step it is (600, 950) minus the panel's position.
    input.MovePointer({600, 950});
    s.f.driver.Step();
    EXPECT_EQ(panel.LocalPosition(), start) << "move mode is off";
    view._moveBtn._button->OnClick().Raise();
    ASSERT_TRUE(view.MoveState());
    // The pointer has not moved since the last measurement, so the first frame in move mode
    // computes (600, 950) minus that offset, which is the start position again.
    s.f.driver.Step();
    EXPECT_EQ(panel.LocalPosition(), start) << "turning move mode on mid-drag makes no jump";
    // From (600, 950) to (640, 1000) is 40 across and 50 up, and the panel must move by just that.
    input.MovePointer({640, 1000});
    s.f.driver.Step();
    EXPECT_EQ(panel.LocalPosition().x, start.x + 40);
    EXPECT_EQ(panel.LocalPosition().y, start.y + 50);
    input.ReleasePointer({640, 1000});
    s.f.driver.Step();
    // The second click tells true, the state before it, so the mode goes off.
    view._moveBtn._button->OnClick().Raise();
    EXPECT_FALSE(view.MoveState());
}

// The mode is changed here by raising the host's event. The back button only sends a request, so
// the screen stays up until the host reports the mode as off.
TEST(WindowViewsTest, TheRecognitionScreenFollowsTheModeAndItsBackButtonEndsIt) {
    WindowViewsFixture s;
    auto host = std::make_shared<FakeHostApplicationViewModel>();
    Engine::RectTransform& screen = Kit::Inset(s.canvas, "Recognition", 0);
    auto& view = screen.Object().AddComponent<Views::RecognitionModeView>();
    Engine::RectTransform& back = Kit::PlaceFromTop(screen.Object(), "BTN_Back", {0, 40}, {200, 100});
    view._backButton = &back.Object().AddComponent<Engine::Button>();
    // Connects the view to the mode's event; the step after it runs OnStart, which hides the
    // screen because no mode has been reported yet.
    view.Init(std::shared_ptr<IHostApplicationViewModel>(host));
    s.f.driver.Step();
    EXPECT_FALSE(screen.Object().ActiveSelf()) << "hidden at start";
    host->recognizeModeChanged.Raise(true);
    EXPECT_TRUE(screen.Object().ActiveSelf());
    view._backButton->OnClick().Raise();
    EXPECT_EQ(host->calls, std::vector<std::string>{"SetRecognizeMode(false)"});
    host->recognizeModeChanged.Raise(false);
    EXPECT_FALSE(screen.Object().ActiveSelf());
}

// A screen that is inactive from the start has to be woken by the event connected in Init, since
// its OnStart has not run yet. The step after the mode turns on runs that OnStart, which must
// apply the remembered mode and not simply hide the screen.
TEST(WindowViewsTest, TheBuiltRecognitionScreenIsHiddenFromTheFirstFrameAndStillComesUpWithTheMode) {
    WindowViewsFixture s;
    auto host = std::make_shared<FakeHostApplicationViewModel>();
    Engine::RectTransform& screen = Kit::Inset(s.canvas, "Recognition", 0);
    Views::RecognitionModeView& view = Views::HostMenuTemplates::BuildRecognitionModeView(screen.Object());
    EXPECT_FALSE(screen.Object().ActiveSelf()) << "hidden before anything has started";
    view.Init(std::shared_ptr<IHostApplicationViewModel>(host));
    s.f.driver.Step();
    host->recognizeModeChanged.Raise(true);
    s.f.driver.Step();
    EXPECT_TRUE(screen.Object().ActiveSelf()) << "its first start, with the mode on, keeps it up";
    host->recognizeModeChanged.Raise(false);
    EXPECT_FALSE(screen.Object().ActiveSelf());
}

// Clicks the buttons in the reverse of their list order, which shows that each one carries its own
// size and not the last one read in the loop.
TEST(WindowViewsTest, EachResolutionButtonSetsTheWindowToItsSizeWindowed) {
    WindowViewsFixture s;
    auto application = std::make_shared<Engine::Application>(s.f.driver.Loop());
    std::vector<std::string> sized;
    // Stands in for the real window: each request is written down as text, with the full-screen
    // flag spelled out.
    application->SetWindowSizeHandler([&](const Engine::Application::WindowSize& size) {
        sized.push_back(std::to_string(size.width) + "x" + std::to_string(size.height) +
                        (size.fullScreen ? " full" : " windowed"));
    });
    Engine::RectTransform& panel = Kit::Inset(s.canvas, "Resolutions", 0);
    auto& view = panel.Object().AddComponent<Views::ResolutionView>();
    // The list must be complete before the step below, because OnStart walks it once to connect
    // the buttons.
    for (const auto& [name, width, height] :
         {std::tuple{"BTN_720", 1280, 720}, std::tuple{"BTN_1080", 1920, 1080}}) {
        Views::ResolutionButtonView button;
        button.button = &Kit::PlaceFromTop(panel.Object(), name, {0, 40}, {200, 100})
                             .Object()
                             .AddComponent<Engine::Button>();
        button.resolutionWidth = width;
        button.resolutionHeight = height;
        view.resolutionButtons.push_back(button);
    }
    view.Init(std::shared_ptr<Engine::Application>(application));
    s.f.driver.Step();
    EXPECT_EQ(view.resolutionButtons[1].ResolutinoWidth(), 1920);
    view.resolutionButtons[1].button->OnClick().Raise();
    view.resolutionButtons[0].button->OnClick().Raise();
    EXPECT_EQ(sized, (std::vector<std::string>{"1920x1080 windowed", "1280x720 windowed"}));
}

// Follows the dropdown through its first fill, a room switch made elsewhere, three picks, an
// emptied show and the view's destruction.
TEST(WindowViewsTest, TheExitPanelListsTheRoomsAndPickingOneSwitchesAtOnceByNameThenById) {
    WindowViewsFixture s;
    auto host = std::make_shared<FakeHostApplicationViewModel>();
    auto show = std::make_shared<ShowRooms>();
    // Chosen to collide: rooms 7 and 9 share a name, room 8 has none, and the last room's id is
    // the name of two others.
    show->rooms = {{.GameId = "7", .GameName = "Lucky Lounge"},
                   {.GameId = "8", .GameName = ""},
                   {.GameId = "9", .GameName = "Lucky Lounge"},
                   {.GameId = "Lucky Lounge", .GameName = "Twin"}};
    host->roomName = "Twin";
    Engine::RectTransform& panel = Kit::Inset(s.canvas, "ExitPanel", 0);
    auto& view = panel.Object().AddComponent<Views::ExitPanelView>();
    view._changeRoomDropdown = &Framework::Dropdown::Build(
        Kit::PlaceFromTop(panel.Object(), "DRP_Rooms", {0, 100}, {700, 100}).Object());
    view.Init(std::shared_ptr<IHostApplicationViewModel>(host),
              std::shared_ptr<Application::IShowViewModel>(show));
    s.f.driver.Step();
    EXPECT_EQ(view._changeRoomDropdown->Options(),
              (std::vector<std::string>{"Lucky Lounge", "8", "Lucky Lounge", "Twin"}));
    EXPECT_EQ(view._changeRoomDropdown->SelectedText(), "Twin") << "the list starts at the watched room";
    // The name is set before the event is raised because the view reads it from the host again and
    // ignores the event's argument. Two options read "Lucky Lounge", and the first of them, index
    // 0, is selected.
    host->roomName = "Lucky Lounge";
    host->roomNameChanged.Raise(host->roomName);
    EXPECT_EQ(view._changeRoomDropdown->Value(), 0) << "and follows a switch";
    EXPECT_TRUE(host->calls.empty()) << "showing the watched room is no pick";
    // Picks are resolved by the option's text, not its index. Option 1 reads "8" and finds the
    // room by id; option 2 belongs to room 9, but its text leads to room 7, the first of that
    // name; option 3 reads "Twin" and gives that room's id, "Lucky Lounge".
    view._changeRoomDropdown->SetValue(1);
    view._changeRoomDropdown->SetValue(2);
    view._changeRoomDropdown->SetValue(3);
    EXPECT_EQ(host->calls,
              (std::vector<std::string>{"SetGameRoom(8)", "SetGameRoom(7)", "SetGameRoom(Lucky Lounge)"}))
        << "a nameless room by its id, a shared name to its first room, a name to its room's id";

    show->rooms = {};
    show->updated.Raise();
    EXPECT_TRUE(view._changeRoomDropdown->Options().empty()) << "rebuilt as the show changes";
    // The handler captured the view, so raising the event after the destruction would reach a dead
    // object if its connection had outlived the view. Getting past the raise is the check.
    view.Object().Destroy();
    s.f.driver.Step();
    show->updated.Raise();
    SUCCEED() << "the panel's handler left with it";
}

// Adds an exit prompt with two exit keys and a button to the given scene. The constructor ends
// with a step, so OnStart has already hidden the prompt and connected the button when a test
// begins.
struct ExitPromptFixture : WindowViewsFixture {
    std::shared_ptr<FakeHostApplicationViewModel> host = std::make_shared<FakeHostApplicationViewModel>();
    Views::ExitToSceneView* view = nullptr;
    Engine::SceneObject* prompt = nullptr;

    explicit ExitPromptFixture(std::string sceneName = Views::ExitToSceneView::StartSceneName) {
        Engine::RectTransform& rect = Kit::Inset(canvas, "ExitPrompt", 0);
        view = &rect.Object().AddComponent<Views::ExitToSceneView>();
        view->_exitKeys = {Engine::Key::Escape, Engine::Key::Q};
        Engine::RectTransform& promptRect =
            Kit::PlaceFromTop(rect.Object(), "GRP_Prompt", {0, 600}, {600, 200});
        prompt = &promptRect.Object();
        view->_activeObject = prompt;
        view->_loadSceneView.button = &promptRect.Object().AddComponent<Engine::Button>();
        view->_loadSceneView.sceneName = std::move(sceneName);
        view->Init(std::shared_ptr<IHostApplicationViewModel>(host));
        f.driver.Step();
    }
    // Steps one frame so that the view's update sees the key go down. The key then stays held
    // until Release.
    void Press(Engine::Key key) {
        f.world.Input().PressKey(key);
        f.driver.Step();
    }
    void Release(Engine::Key key) {
        f.world.Input().ReleaseKey(key);
        f.driver.Step();
    }
    void Run(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds), 20); }
};

// Tells a wait that runs from the first key apart from one that each key would restart.
TEST(WindowViewsTest, AnExitKeyShowsThePromptOnceForItsTimeAndNoKeyIsReadMeanwhile) {
    ExitPromptFixture s;
    EXPECT_FALSE(s.prompt->ActiveSelf()) << "hidden at start";
    s.Press(Engine::Key::A);
    EXPECT_FALSE(s.prompt->ActiveSelf()) << "not an exit key";
    s.Press(Engine::Key::Escape);
    EXPECT_TRUE(s.prompt->ActiveSelf());
    // Escape starts the wait, Q comes three seconds in, and 2.2 more seconds make 5.2. Had Q
    // restarted the wait, the prompt would still be up with 2.8 seconds to go.
    s.Run(3);
    s.Press(Engine::Key::Q);
    s.Run(2.2);
    EXPECT_FALSE(s.prompt->ActiveSelf())
        << "five seconds after the first key, whatever was pressed meanwhile";
    EXPECT_FALSE(s.view->IsWaiting());
    // The wait is over and keys are read again, but Escape and Q are both still held, and neither
    // goes down anew.
    s.Run(1);
    EXPECT_FALSE(s.prompt->ActiveSelf()) << "a key held down counts only in the frame it went down";
    // Without the release the next press would not count as the key going down.
    s.Release(Engine::Key::Escape);
    s.Press(Engine::Key::Escape);
    EXPECT_TRUE(s.prompt->ActiveSelf());
    s.view->_loadSceneView.button->OnClick().Raise();
    EXPECT_EQ(s.host->calls, std::vector<std::string>{"GoBack()"}) << "the start scene is the way back";
}

// "Lobby" is not the start scene, so the click is logged as an error and the host is not called.
TEST(WindowViewsTest, ThePromptsButtonToASceneTheProgramHasNotLoadsNothingAndADestroyedPromptStaysQuiet) {
    ExitPromptFixture s("Lobby");
    s.Press(Engine::Key::Escape);
    s.view->_loadSceneView.button->OnClick().Raise();
    EXPECT_TRUE(s.host->calls.empty());
    // Destroyed while the five-second wait is running; the six seconds that follow pass the moment
    // at which its handler would have touched the view.
    s.view->Object().Destroy();
    s.Run(6);
    SUCCEED() << "the wait was disposed with the view";
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing
