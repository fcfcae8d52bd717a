// The host's menu: the diagnostic text, the support mail, the threshold and the buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/vandrel-host/views/info/HostInfoView.h"
#include "apps/vandrel-host/views/menu/HostMenuTemplates.h"
#include "apps/vandrel-host/views/menu/HostMenuView.h"
#include "apps/vandrel-host/views/tests/ShowRooms.h"
#include "apps/vandrel-host/views/window/ExitPanelView.h"
#include "apps/vandrel-host/views/window/ExitToSceneView.h"
#include "apps/vandrel-host/views/window/RecognitionModeView.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeAudioViewModel.h"
#include "framework/ui/ViewKit.h"
#include "host/contracts/testing/FakeHostApplicationViewModel.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/native/testing/FakeClipboard.h"
#include "platform/native/testing/FakeUrlOpener.h"
#include "protocol/common/Round.pb.h"
#include "room/views/tests/RoomViewsFixture.h"

namespace Tovak::HostApplication::Testing {
namespace {

namespace Kit = Framework::ViewKit;

// Drives the host's menu through fakes and checks the texts it builds, the values it stores and
// the calls it makes on its collaborators. The first two tests use static functions of
// HostMenuView; the third wires a menu's fields by hand, and the later ones take a built menu from
// HostMenuTemplates. A view test runs Init before the first step of the driver, then raises a
// click or event and reads what the fake recorded. HostInfoView::Settings and Framework::Config
// are shared by the whole process, so the test that points them at its own values sets them back
// before it ends.
TEST(HostMenuViewTest, TheDiagnosticTextNamesBothRoundsAndTheTime) {
    const Core::DateTime at = Core::DateTime::ParseIso("2027-01-01T06:05:04.032Z");
    Api::Round round;
    round.set_round_id("round-7");
    Api::Round next;
    // `next` is a real object whose id was never set, and protobuf reads an unset string as empty,
    // so this covers the empty-id case. The null pointer is covered below and must give the same
    // words.
    EXPECT_EQ(Views::HostMenuView::DebugMessage(&round, &next, at),
              "Round id = round-7,\nNextRound Id = Id is null or empty,\nTime = 2027-01-01T06:05:04.032Z");
    // rfind with position 0 can match only at the very start, so a result of 0 means "starts
    // with". The other prefix checks here use the same form.
    EXPECT_EQ(
        Views::HostMenuView::DebugMessage(nullptr, &round, at).rfind("Round id = Id is null or empty,", 0),
        0u);
}

TEST(HostMenuViewTest, TheSupportMailEscapesSpacesAsPercentTwentyAndHasNoBuiltInRecipient) {
    // An empty recipient list leaves nothing between "mailto:" and "?". The message is escaped as
    // well as the fixed text: "r+1" becomes "r%2B1", since a bare plus may be read as a space, and
    // the two line breaks become %0A%0A.
    EXPECT_EQ(Views::HostMenuView::MailLink({}, "Round id = r+1"),
              "mailto:?subject=HOST%20APP%20Request&body=Please%2C%20describe%20the%20issue%3A%20%0A%0ARound%"
              "20id%20%3D%20r%2B1");
    // Recipients are joined with a semicolon and keep their "@" unescaped, unlike the subject and
    // the body.
    EXPECT_EQ(Views::HostMenuView::MailLink({"a@support.test", "b@support.test"}, "x")
                  .rfind("mailto:a@support.test;b@support.test?subject=", 0),
              0u);
    EXPECT_TRUE(Views::HostMenuView::SupportRecipients().empty()) << "none built in";
}

// The threshold is stored when its whole value changes (as written it was stored every frame), and a
// restart reads it back.
TEST(HostMenuViewTest, TheThresholdIsStoredWhenItsWholeValueChangesAndKeptAcrossARestart) {
    // Declared first and so destroyed last, after both stores that work on the file inside it.
    Core::TempDirectory folder;
    const std::filesystem::path file = folder.Path() / "preferences.json";
    // The test keeps its own pointers to the fakes, because it reads their records after the menu
    // has used them.
    auto host = std::make_shared<FakeHostApplicationViewModel>();
    auto clipboard = std::make_shared<Native::FakeClipboard>();
    auto opener = std::make_shared<Native::FakeUrlOpener>();
    {
        // This inner scope is the first run of the app: its end destroys the scene and the first
        // store, so that the check after it can depend only on the file.
        Engine::Testing::SceneFixture f;
        Engine::PreferencesStore preferences(file);
        // Settings gets a plain pointer to a local store and does not own it, so it has to be
        // cleared before the store goes out of scope.
        Views::HostInfoView::Settings::UsePreferences(&preferences);
        Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
        canvas.AddComponent<Engine::Canvas>();
        auto& menu = canvas.AddComponent<Views::HostMenuView>();
        // The menu is wired by hand here. Its controls have to be in place before Init and the
        // first step, which work with them.
        menu._lowLevelSlider =
            &Kit::PlaceFromTop(canvas, "Slider", {0, 100}, {600, 60}).Object().AddComponent<Engine::Slider>();
        // Widens the slider's range so that 12 and 12.6, set further down, both lie inside it and
        // are not clamped.
        menu._lowLevelSlider->SetMaxValue(30);
        menu._lowLevelText = &Kit::AddLabel(Kit::PlaceFromTop(canvas, "TMP_Level", {0, 200}, {200, 60}), "",
                                            40, Engine::Color::White());
        menu._copyButton = &Kit::PlaceFromTop(canvas, "BTN_Copy", {0, 300}, {200, 90})
                                .Object()
                                .AddComponent<Engine::Button>();
        menu._mailButton = &Kit::PlaceFromTop(canvas, "BTN_Mail", {0, 400}, {200, 90})
                                .Object()
                                .AddComponent<Engine::Button>();
        menu._copyDeviceIdButton =
            &Kit::PlaceFromTop(canvas, "BTN_Id", {0, 500}, {200, 90}).Object().AddComponent<Engine::Button>();
        menu._recognitionModeButton = &Kit::PlaceFromTop(canvas, "BTN_Recognition", {0, 600}, {200, 90})
                                           .Object()
                                           .AddComponent<Engine::Button>();
        // The first argument, the audio service, stays empty, and the last two are left out: the
        // menu has to work without sound, without the audio state and without a show.
        menu.Init({}, std::shared_ptr<IHostApplicationViewModel>(host),
                  std::shared_ptr<Native::IClipboard>(clipboard),
                  std::shared_ptr<Native::IUrlOpener>(opener));
        // The player id and the round are set after Init on purpose. The clipboard checks below
        // pass only if the menu reads both when a button is pressed, not when it is initialised.
        Framework::Config::SetPlayerId("h1");
        host->round.set_round_id("round-3");
        f.driver.Step();
        // The file is new and holds no threshold, so the label starts at 0.
        EXPECT_EQ(menu._lowLevelText->Text(), "0");
        menu._lowLevelSlider->SetValue(12.0f);
        f.driver.Step();
        EXPECT_EQ(preferences.GetInt("LowLevelPlayer"), 12);
        f.driver.Step();
        EXPECT_EQ(menu._lowLevelText->Text(), "12") << "the label shows the stored value a frame later";
        // 99 is a marker written past the menu. Moving the slider from 12 to 12.6 leaves the whole
        // value at 12, so nothing may be stored; a menu that stored on every move or every frame
        // would replace 99 with 12. The slider ends at 30, so 99 cannot have come from it.
        preferences.SetInt("LowLevelPlayer", 99);
        menu._lowLevelSlider->SetValue(12.6f);
        f.driver.Step();
        EXPECT_EQ(preferences.GetInt("LowLevelPlayer"), 99) << "12.6 is still 12: nothing stored";

        menu._copyButton->OnClick().Raise();
        menu._copyDeviceIdButton->OnClick().Raise();
        // Stops the test here if a click recorded nothing, as the lines below index into the
        // record. The entries follow the order of the clicks: the diagnostic text, then the player
        // id.
        ASSERT_EQ(clipboard->Sets().size(), 2u);
        // The comparison ends before the time, which the test does not control.
        EXPECT_EQ(clipboard->Sets()[0].rfind(
                      "Round id = round-3,\nNextRound Id = Id is null or empty,\nTime = ", 0),
                  0u);
        EXPECT_EQ(clipboard->Sets()[1], "h1");
        menu._mailButton->OnClick().Raise();
        ASSERT_EQ(opener->Opened().size(), 1u);
        EXPECT_EQ(opener->Opened()[0].rfind("mailto:?subject=HOST%20APP%20Request&body=", 0), 0u);
        menu._recognitionModeButton->OnClick().Raise();
        // Comparing the whole record also shows that the slider and the other three buttons made
        // no recorded call on the host.
        EXPECT_EQ(host->calls, std::vector<std::string>{"SetRecognizeMode(true)"});
        // Has to come before the closing brace: `preferences` was declared after the scene and is
        // destroyed before it, so Settings would otherwise keep a pointer to a dead store while
        // the scene is torn down.
        Views::HostInfoView::Settings::UsePreferences(nullptr);
        // Takes back the player id "h1", which would otherwise leak into later tests of the same
        // process.
        Framework::Config::ResetToDefaults();
    }
    // A second store on the same path stands for the restart. The test never asks for a save, so
    // the first store must have written 99 to the file by the time it was destroyed.
    Engine::PreferencesStore restarted(file);
    Views::HostInfoView::Settings::UsePreferences(&restarted);
    EXPECT_EQ(Views::HostInfoView::Settings::LowLevelPlayer(), 99);
    // `restarted` ends with the test, so the shared pointer is cleared first.
    Views::HostInfoView::Settings::UsePreferences(nullptr);
}

TEST(HostMenuViewTest, TheTogglesStartAtTheStoredSwitchesAndOnlyTheHostsChangesSwitchThem) {
    Application::Testing::RoomViewsFixture s;
    auto audio = std::make_shared<Framework::FakeAudioService>();
    auto state = std::make_shared<Framework::FakeAudioViewModel>();
    // The two switches start at opposite values, so that a menu which mixed up music and sound
    // would fail the checks below.
    state->musicEnabled = false;
    state->soundEnabled = true;
    Engine::RectTransform& place =
        Kit::PlaceFromTop(s.canvas, "Menu", {0, 300},
                          {Views::HostMenuTemplates::MenuWidth, Views::HostMenuTemplates::MenuHeight});
    Views::HostMenuView& menu = Views::HostMenuTemplates::BuildHostMenuView(place.Object());
    menu.Init(std::shared_ptr<Framework::IAudioService>(audio),
              std::shared_ptr<IHostApplicationViewModel>(std::make_shared<FakeHostApplicationViewModel>()),
              {}, {}, std::shared_ptr<Framework::IAudioViewModel>(state));
    menu.Object().SetActive(true);
    s.f.driver.Step();
    EXPECT_FALSE(menu._toggleMusic->IsOn());
    EXPECT_TRUE(menu._toggleSound->IsOn());
    EXPECT_TRUE(audio->calls.empty()) << "starting at the stored switches plays and switches nothing";
    menu._toggleMusic->SetIsOn(true);
    menu._toggleSound->SetIsOn(false);
    // Each change asks for the tap sound first and only then passes on the switch. The order
    // matters most for the last pair: the tap is requested before sound is turned off.
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"PlaySound(ButtonTap, 0, 1)", "EnableMusic(true)",
                                                      "PlaySound(ButtonTap, 0, 1)", "EnableSound(false)"}));
}

TEST(HostMenuViewTest, TheRoomSwitchListsTheShowsRoomsAndSwitchesToTheSelectedOneOnlyOnItsButton) {
    Application::Testing::RoomViewsFixture s;
    auto host = std::make_shared<FakeHostApplicationViewModel>();
    auto show = std::make_shared<ShowRooms>();
    // The second room has no name, so its option in the list has to fall back to its id, "8".
    show->rooms = {{.GameId = "7", .GameName = "Lucky Lounge"}, {.GameId = "8", .GameName = ""}};
    Engine::RectTransform& place =
        Kit::PlaceFromTop(s.canvas, "Menu", {0, 300},
                          {Views::HostMenuTemplates::MenuWidth, Views::HostMenuTemplates::MenuHeight});
    Views::HostMenuView& menu = Views::HostMenuTemplates::BuildHostMenuView(place.Object());
    menu.Init({}, std::shared_ptr<IHostApplicationViewModel>(host), {}, {}, {},
              std::shared_ptr<Application::IShowViewModel>(show));
    menu.Object().SetActive(true);
    s.f.driver.Step();
    EXPECT_EQ(menu._changeRoomDropdown->Options(), (std::vector<std::string>{"Lucky Lounge", "8"}));
    // Selecting only moves the dropdown. The button then turns the selected index into a room:
    // index 1 is the second entry of `rooms`, whose GameId is 8.
    menu._changeRoomDropdown->SetValue(1);
    EXPECT_TRUE(host->calls.empty()) << "the menu switches on its button";
    menu._changeRoomButton->OnClick().Raise();
    EXPECT_EQ(host->calls, std::vector<std::string>{"SetGameRoom(8)"});
    show->rooms.push_back({.GameId = "9", .GameName = "Night Hall"});
    // The show announces a changed room list through this event, and the menu rebuilds its options
    // on it.
    show->updated.Raise();
    // The selection does not survive a rebuild: it was 1 and is now 0, although room 8 still
    // stands at index 1.
    EXPECT_EQ(menu._changeRoomDropdown->Value(), 0) << "a rebuilt list falls back to its first option";
    EXPECT_EQ(menu._changeRoomDropdown->Options().size(), 3u);
}

TEST(HostMenuViewTest, ScreenshotsOfTheMenuAndTheRecognitionScreen) {
    Application::Testing::RoomViewsFixture s;
    auto host = std::make_shared<FakeHostApplicationViewModel>();
    Views::HostInfoView::Settings::UsePreferences(nullptr);
    // With no store attached the threshold is still kept for the running process, which the label
    // check below relies on.
    Views::HostInfoView::Settings::SetLowLevelPlayer(5);
    Engine::RectTransform& place =
        Kit::PlaceFromTop(s.canvas, "Menu", {0, 300},
                          {Views::HostMenuTemplates::MenuWidth, Views::HostMenuTemplates::MenuHeight});
    Views::HostMenuView& menu = Views::HostMenuTemplates::BuildHostMenuView(place.Object());
    menu.Init({}, std::shared_ptr<IHostApplicationViewModel>(host), {}, {});
    Engine::RectTransform& screen = s.Stretch(s.canvas, "Recognition");
    Views::RecognitionModeView& recognition =
        Views::HostMenuTemplates::BuildRecognitionModeView(screen.Object());
    recognition.Init(std::shared_ptr<IHostApplicationViewModel>(host));
    // The menu has been initialised but not yet opened at this step, so the room's name arrives
    // while it is closed.
    s.f.driver.Step();
    // The room's join told its name before the host first opens the menu.
    host->roomName = "Loopback Hall";
    host->roomNameChanged.Raise(host->roomName);
    menu.Object().SetActive(true);
    // Lets several frames pass, so that the picture shows a settled screen.
    s.f.driver.RunFor(Core::TimeSpan::FromSeconds(0.3));
    EXPECT_EQ(menu._lowLevelText->Text(), "5");
    EXPECT_EQ(menu._roomName->Text(), "Loopback Hall") << "a menu opened after the join names the room";
    s.Shoot("host-menu");
    // Closes the menu so that it does not show in the picture of the recognition screen.
    menu.Object().SetActive(false);
    // The screen follows the host's event, not a button of the menu, so the test raises the event
    // directly.
    host->recognizeModeChanged.Raise(true);
    s.f.driver.RunFor(Core::TimeSpan::FromSeconds(0.3));
    s.Shoot("host-recognition");

    host->recognizeModeChanged.Raise(false);
    Views::ExitToSceneView& exit =
        Views::HostMenuTemplates::BuildExitToSceneView(s.Stretch(s.canvas, "Exit").Object());
    exit.Init(std::shared_ptr<IHostApplicationViewModel>(host));
    auto show = std::make_shared<ShowRooms>();
    show->rooms = {{.GameId = "7", .GameName = "Loopback Hall"}, {.GameId = "8", .GameName = "Night Hall"}};
    // The panel inside the exit view has an Init of its own, which takes the show as well as the
    // host.
    exit.Object().GetComponentInChildren<Views::ExitPanelView>(true)->Init(
        std::shared_ptr<IHostApplicationViewModel>(host), std::shared_ptr<Application::IShowViewModel>(show));
    s.f.driver.Step();
    s.f.world.Input().PressKey(Engine::Key::Escape);
    s.f.driver.RunFor(Core::TimeSpan::FromSeconds(0.3));
    // An assertion and not an expectation: without an open prompt the picture and the click below
    // would mean nothing.
    ASSERT_TRUE(exit.IsWaiting());
    s.Shoot("host-exit-prompt");
    exit._loadSceneView.button->OnClick().Raise();
    // GoBack is the only recorded call, so neither Escape nor the raised recognition events made
    // the host do anything; leaving waits for the prompt's button.
    EXPECT_EQ(host->calls, std::vector<std::string>{"GoBack()"});
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing
