/*
 * Opens the lobby's side menu over fakes of its services and checks which controls show, what they
 * send, and how the pop-ups behind them act. A test first sets the fakes, then calls Open to build
 * and initialise the views, then usually Show to raise the menu-state event; the order matters
 * because the menu reads some values while it is initialised. Presses come back as lines in the
 * fakes' call lists, as analytics in a log capture, or as taps counted by the fixture. Tests that
 * build several menus destroy the old one and run a frame before the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakeMenuViewModel.h"
#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/contracts/testing/FakeShareService.h"
#include "app/contracts/testing/FakeSupportService.h"
#include "app/testing/AppLogCapture.h"
#include "app/testing/FakeFeaturePopUps.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioViewModel.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeNotificationServices.h"
#include "lobby/views/kit/LobbyKit.h"
#include "lobby/views/menu/AboutPopupView.h"
#include "lobby/views/menu/HostModeRoomPickPopupView.h"
#include "lobby/views/menu/MenuTemplate.h"
#include "lobby/views/menu/MenuView.h"
#include "lobby/views/tests/HudViewsFixture.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/native/testing/FakeClipboard.h"
#include "platform/native/testing/FakeUrlOpener.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "social/contracts/testing/FakeFriendInviteService.h"
#include "social/contracts/testing/FakeReferralCodeService.h"

namespace Tovak::Application::Views::Testing {
namespace {

using Framework::ApplicationState;
using ::testing::ElementsAre;

class MenuViewTest : public ::testing::Test, public HudViewsFixture {
protected:
    // Leaves the menu unbuilt, so that a test can still change the fakes before Open. The name
    // carries markup to show that the greeting escapes it.
    MenuViewTest() {
        LobbyBackdrop();
        player->name = "Mia <b>Star</b>";
        inventory->xpThreshold = 2000;
        inventory->xp.SetValue(800);
        inventory->level.SetValue(7);
        application->state = ApplicationState::Lobby;
    }

    // Gives the five views their audio through the base Init, then initialises the nested views,
    // and the menu last, so the parts it works with are ready. The dependencies passed as empty
    // optionals are absent in these tests: the image view model, the device and the engine
    // application. The call sets menu, so nothing may touch that pointer earlier.
    void Open() {
        menu = &BuildMenu(canvas);
        for (Framework::ADisposableView* view : std::initializer_list<Framework::ADisposableView*>{
                 menu, menu->_playerLevel.Get(), menu->_aboutPopupView.Get(),
                 menu->_hostModeRoomPickPopup.Get(), menu->_notificationsPopup.Get()}) {
            view->Framework::ADisposableView::Init(Audio());
        }
        menu->_playerLevel->Init(player, inventory);
        menu->_aboutPopupView->Init(genericPopUps, std::shared_ptr<Native::IUrlOpener>(urlOpener),
                                    std::shared_ptr<Native::IClipboard>(clipboard));
        menu->_hostModeRoomPickPopup->Init(menuModel, shows);
        menu->Init(application, menuModel, player, inventory, audioSettings, push,
                   Di::Optional<Framework::IImageViewModel>(), store, overlayPopUps, featurePopUps.social,
                   featurePopUps.onboarding, friends, referrals, support, share, genericPopUps, email,
                   Di::Optional<Engine::Device>(), Di::Optional<Engine::Application>());
        f.driver.Step();
    }
    // Needs Open first, as the menu can answer the event only once it is built. The 0.4 seconds
    // let the opening run before a test looks or presses.
    void Show() {
        menuModel->menuStateChanged.OnNext(true);
        Pass(0.4);
    }
    // Reads the button's own flag and ignores its parents, so it tells what was decided for the
    // button itself even under a closed panel.
    static bool Shown(const Engine::Ref<Engine::Button>& button) { return button->Object().ActiveSelf(); }
    // Which controls of the table show, in a fixed order, as a text of 0s and 1s.
    std::string Controls() const {
        // Seventeen characters, sixteen buttons and then the hide-gifts row. For example,
        // "01010001100000000" has ones for about, invite, Facebook log-in and Google log-in.
        std::string flags;
        for (const Engine::Button* button :
             {menu->_backToLobbyButton.Get(), menu->_aboutButton.Get(), menu->_restorePurchases.Get(),
              menu->_inviteFriendButton.Get(), menu->_friendsButton.Get(), menu->_referralCodeButton.Get(),
              menu->_emailShareButton.Get(), menu->_facebookLoginButton.Get(), menu->_googleLogInButton.Get(),
              menu->_facebookLogOutButton.Get(), menu->_googleLogOutButton.Get(),
              menu->_appleSignInButton.Get(), menu->_appleLogOutButton.Get(), menu->_buttonHostGameMode.Get(),
              menu->_buttonNormalMode.Get(), menu->_buttonShareAgoraLog.Get()}) {
            flags += button->Object().ActiveSelf() ? '1' : '0';
        }
        flags += menu->_hideGifts->ActiveSelf() ? '1' : '0';
        return flags;
    }

    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<FakeMenuViewModel> menuModel = std::make_shared<FakeMenuViewModel>();
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeAudioViewModel> audioSettings =
        std::make_shared<Framework::FakeAudioViewModel>();
    std::shared_ptr<Framework::FakePushNotificationService> push =
        std::make_shared<Framework::FakePushNotificationService>();
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    Application::Testing::FakeFeaturePopUps featurePopUps;
    // Initialised from the member above, so it must stay declared after it: members are built in
    // declaration order. It is the same object as the shell pop-ups, which lets a test see and
    // confirm what the menu asked for.
    std::shared_ptr<FakeShellPopUps> overlayPopUps = featurePopUps.shell;
    std::shared_ptr<FakeFriendInviteService> friends = std::make_shared<FakeFriendInviteService>();
    std::shared_ptr<FakeReferralCodeService> referrals = std::make_shared<FakeReferralCodeService>();
    std::shared_ptr<FakeSupportService> support = std::make_shared<FakeSupportService>();
    std::shared_ptr<FakeShareService> share = std::make_shared<FakeShareService>();
    std::shared_ptr<FakeEmailCollectionViewModel> email = std::make_shared<FakeEmailCollectionViewModel>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> genericPopUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Native::FakeUrlOpener> urlOpener = std::make_shared<Native::FakeUrlOpener>();
    std::shared_ptr<Native::FakeClipboard> clipboard = std::make_shared<Native::FakeClipboard>();
    std::shared_ptr<FakeShowApiService> shows = std::make_shared<FakeShowApiService>();
    // Null until Open. After a test destroys the menu, the pointer must not be used until Open has
    // set it again.
    MenuView* menu = nullptr;
};

TEST_F(MenuViewTest, SwitchesSendTheirSettingsOnceSilentlyAtStartAndClickOnEachLaterFlip) {
    // Set before Open, since the starting values are read and sent on while the menu is
    // initialised. A 0 or 1 in the call is the switch's state: music starts off, sound and voice
    // on by the fakes' defaults, gifts hidden.
    audioSettings->musicEnabled = false;
    player->isGiftsHidden = true;
    Open();
    EXPECT_THAT(menuModel->calls,
                ElementsAre("ToggleMusic 0", "ToggleSound 1", "ToggleVoice 1", "ToggleHideGifts 1"));
    EXPECT_EQ(Taps(), 0);
    menuModel->calls.clear();
    menu->_toggleMusic->SetIsOn(true);
    menu->_toggleVoice->SetIsOn(false);
    EXPECT_THAT(menuModel->calls, ElementsAre("ToggleMusic 1", "ToggleVoice 0"));
    EXPECT_EQ(Taps(), 2);
}

TEST_F(MenuViewTest, OpeningTwiceDoesNothingTheSecondTimeAndEachOpeningIsCounted) {
    Open();
    Application::Testing::AppLogCapture log;
    Show();
    EXPECT_TRUE(menu->IsActive());
    EXPECT_EQ(menu->_playerName->Text(), "Hello, Mia <noparse><</noparse>b>Star<noparse><</noparse>/b>");
    EXPECT_EQ(inventory->updates.size(), 1u) << "an inventory refresh with unlockables";
    // The menu is still open, so the event changes nothing: no new inventory update here, and a
    // single open event in the analytics below.
    Show();
    EXPECT_EQ(inventory->updates.size(), 1u) << "the second opening does nothing";
    Shoot("menu-guest");
    menu->_menuCloseButtons[0]->Press();
    EXPECT_FALSE(menu->IsActive());
    EXPECT_EQ(Taps(), 1);
    EXPECT_THAT(log.Analytics(), ElementsAre("side_menu_open, [[location: lobby][action_count: 1]]",
                                             "side_menu_closed, [[location: lobby][action_count: 1]]"));
}

TEST_F(MenuViewTest, TheControlTableByStateLogInMethodAndStreamer) {
    struct Case {
        const char* name;
        ApplicationState state;
        bool facebook;
        bool google;
        bool streamer;
        const char* controls;
    };
    // back, about, restore, invite, friends, referral, e-mail, fb in, google in, fb out, google out, apple
    // in, apple out, host mode, normal mode, share log, hide-gifts row
    for (const Case& c :
         {Case{"guest in the lobby", ApplicationState::Lobby, false, false, false, "01010001100000000"},
          Case{"Facebook in the lobby", ApplicationState::Lobby, true, false, false, "01010000010000000"},
          Case{"Google in a room", ApplicationState::Game, false, true, false, "10000000001000001"},
          Case{"streamer in the lobby", ApplicationState::Lobby, false, false, true, "01010001100001000"},
          Case{"streamer in a room", ApplicationState::Game, false, false, true, "10000001100000011"},
          Case{"streamer in host mode", ApplicationState::HostGameMode, true, false, true,
               "10000000010000111"},
          Case{"host mode, not a streamer", ApplicationState::HostGameMode, false, false, false,
               "10000001100000101"}}) {
        SCOPED_TRACE(c.name);
        // The state is given twice: as a plain value for Open to start from, and through SetState
        // once the menu stands, as a change at run time would come.
        application->state = c.state;
        // True in every row, so the host mode button depends here on the player and the state
        // alone: it shows for the streamer in the lobby and nowhere else in the table.
        application->hostModeSceneExists = true;
        menuModel->facebookLoggedIn = c.facebook;
        menuModel->signedInWithGoogle = c.google;
        player->verifiedAccount = c.streamer;
        player->userCanStream = c.streamer;
        Open();
        application->SetState(c.state);
        Show();
        EXPECT_EQ(Controls(), c.controls);
        if (std::string(c.name) == "Facebook in the lobby") {
            Shoot("menu-facebook");
        } else if (std::string(c.name) == "streamer in a room") {
            RoomBackdrop();
            Shoot("menu-room");
        }
        // The next row builds a new menu on the same canvas with the same fakes. The old one goes
        // first, and the frame lets its removal finish, so two menus do not answer one event.
        menu->Object().Destroy();
        f.driver.Step();
    }
}

// A log-in the platform does not offer is not offered: it could only end in "LOG IN FAILED".
TEST_F(MenuViewTest, ALogInThePlatformDoesNotOfferIsNotOffered) {
    struct Case {
        bool facebook;
        bool google;
        const char* controls;
    };
    // Nobody is signed in, so the log-in buttons would show if offered. The first row loses
    // Facebook and keeps Google, the second the reverse, the third has neither; about and invite
    // stay in all three.
    for (const Case& c : {Case{false, true, "01010000100000000"}, Case{true, false, "01010001000000000"},
                          Case{false, false, "01010000000000000"}}) {
        menuModel->facebookAvailable = c.facebook;
        menuModel->googleAvailable = c.google;
        application->state = ApplicationState::Lobby;
        Open();
        application->SetState(ApplicationState::Lobby);
        Show();
        EXPECT_EQ(Controls(), c.controls) << c.facebook << c.google;
        if (!c.facebook && !c.google) {
            Shoot("menu-without-social-log-in");
        }
        menu->Object().Destroy();
        f.driver.Step();
    }
}

TEST_F(MenuViewTest, SocialButtonsSendTheirAnalyticsAndLogOutOnlyOnConfirm) {
    menuModel->facebookLoggedIn = true;
    Open();
    Show();
    // Made after Show, which sends its own opening event; the list checked at the end must hold
    // the log-out event alone.
    Application::Testing::AppLogCapture log;
    menu->_facebookLogOutButton->Press();
    EXPECT_THAT(overlayPopUps->record->shown, ElementsAre("FacebookLogOutConfirmation"));
    // Opening the menu already recorded the switches' settings. The last call still being one of
    // those means the press alone logged nobody out; rfind from position 0 is a test for the start
    // of the text.
    EXPECT_TRUE(menuModel->calls.empty() || menuModel->calls.back().rfind("Toggle", 0) == 0);
    overlayPopUps->logOutConfirm();
    EXPECT_EQ(menuModel->calls.back(), "LogOut 0");
    EXPECT_THAT(
        log.Analytics(),
        ElementsAre(
            "login_button_press, [[log_in_location: lobby_side_menu][type: facebook][log_out: True]]"));
}

TEST_F(MenuViewTest, ANotificationTapRegistersAtOnceOrAsksFirstWhenRegistered) {
    Open();
    Show();
    menu->_buttonNotifications->Press();
    EXPECT_THAT(push->calls, ElementsAre("TogglePushNotifications(on)"));
    // The test answers for the service: it sets the status, then raises the event that makes the
    // menu read it.
    push->registered = true;
    push->statusUpdated.Raise();
    EXPECT_TRUE(menu->_toggleNotifications->IsOn());
    EXPECT_FALSE(menu->_toggleNotifications->Interactable()) << "interactable only while registering";
    menu->_buttonNotifications->Press();
    EXPECT_EQ(push->calls.size(), 1u) << "nothing until confirmed";
    EXPECT_FALSE(menu->_notificationsPopup->IsClosed());
    menu->_notificationsPopup->_confirmButton->Press();
    EXPECT_THAT(push->calls, ElementsAre("TogglePushNotifications(on)", "TogglePushNotifications(off)"));
}

// A switch that cannot be used is drawn dimmed, its track and knob alike, as a disabled button is; one that
// can be used, and the other switches, at full colour.
TEST_F(MenuViewTest, TheNotificationsSwitchShowsDimmedWhileItCannotBeUsed) {
    Open();
    Show();
    // Returns, for each visible image of a switch, how far drawing dims it: the drawn alpha over
    // the image's own. An image of alpha 0.8 drawn at 0.4 gives 0.5. Images of alpha 0 are left
    // out, as they show nothing and would divide by zero.
    const auto drawn = [](const Engine::Toggle& toggle) {
        std::vector<float> alphas;
        for (const Engine::Image* image : toggle.Object().GetComponentsInChildren<Engine::Image>(false)) {
            if (image->Color().a > 0) {
                alphas.push_back(image->DrawnColor().a / image->Color().a);
            }
        }
        return alphas;
    };
    struct Case {
        const char* picture;
        bool registered, inProgress;
        float alpha;
    };
    // In this table the switch is usable only while a registration is in progress, so the third
    // row alone expects full colour. An empty picture name takes no picture.
    for (const Case& c : {Case{"menu-notifications-unavailable", false, false, 0.5f},
                          Case{"", true, false, 0.5f}, Case{"", false, true, 1}}) {
        push->registered = c.registered;
        push->inProgress = c.inProgress;
        push->statusUpdated.Raise();
        Pass(0.2);
        const std::vector<float> alphas = drawn(*menu->_toggleNotifications);
        // Stops the test on a wrong count, because with an empty list the loop below would check
        // nothing and pass.
        ASSERT_EQ(alphas.size(), 2u) << "the shown look's track and knob";
        for (float alpha : alphas) {
            EXPECT_NEAR(alpha, c.alpha, 0.01f) << c.registered << c.inProgress;
        }
        for (const Engine::Toggle* other :
             {menu->_toggleMusic.Get(), menu->_toggleSound.Get(), menu->_toggleHideGifts.Get()}) {
            for (float alpha : drawn(*other)) {
                EXPECT_NEAR(alpha, 1, 0.01f) << "a switch that can be used";
            }
        }
        if (*c.picture != 0) {
            Shoot(c.picture);
        }
    }
}

TEST_F(MenuViewTest, TheAboutPopUpOpensTheMakersPagesAndCopiesThePlayerId) {
    Framework::Config::SetPlayerId("5f0c2a9e-7d41-4b8e-a3c6-19e2d4b7f018");
    Open();
    Show();
    menu->_aboutButton->Press();
    Pass(0.4);
    AboutPopupView& about = *menu->_aboutPopupView;
    EXPECT_EQ(about._playerId->Text(), Framework::Config::PlayerId());
    EXPECT_TRUE(FitsItsWidth(*about._playerId)) << "a 36-character id keeps inside its box";
    Shoot("menu-about");
    about._buttonTovakWebsite->Press();
    about._buttonTerms->Press();
    about._buttonPrivacy->Press();
    EXPECT_THAT(urlOpener->Opened(), ElementsAre(Framework::Config::TovakSite, Framework::Config::TovakTerms,
                                                 Framework::Config::TovakPrivacyPolicy));
    const int taps = Taps();
    about._playerIdButton->Press();
    EXPECT_THAT(clipboard->Sets(), ElementsAre(Framework::Config::PlayerId()));
    EXPECT_EQ(Taps(), taps) << "copying makes no sound";
    Framework::Config::SetPlayerId("");
}

// The "copied" tooltip pops over the id and folds away again, also when a slow frame passes the end of its
// pop without drawing it.
TEST_F(MenuViewTest, TheCopiedTooltipFoldsAwayWhateverTheFramePace) {
    // Each pace is a list of frame lengths in seconds. The first covers about 1.67 seconds in 100
    // even frames, the second 2.1 seconds in three, the third 2 seconds in one, so the end of the
    // pop falls inside a long frame in the last two.
    const FramePace paces[] = {
        {"at 60 frames a second", std::vector<double>(100, 1.0 / 60)},
        {"a slow frame at the end of the pop", {0.5, 0.6, 1.0}},
        {"one frame over the whole pop", {2.0}},
    };
    Open();
    Show();
    menu->_aboutButton->Press();
    Pass(0.4);
    AboutPopupView& about = *menu->_aboutPopupView;
    const Engine::Transform& tooltip = about._idTooltipAnimator->Object().Transform();
    // One pop-up serves all three paces, so the second and third also show that the tooltip can
    // pop again after it folded away.
    for (const FramePace& pace : paces) {
        about._playerIdButton->Press();
        // Fifteen frames bring the tooltip up first; without this check a tooltip that did not
        // show at all would pass the one for scale 0.
        f.driver.StepFrames(15);
        EXPECT_GT(tooltip.LocalScale().x, 0.9f) << pace.name << ": the tooltip shows";
        RunAtPace(pace);
        f.driver.Step();
        EXPECT_FLOAT_EQ(tooltip.LocalScale().x, 0) << pace.name;
        EXPECT_FLOAT_EQ(tooltip.LocalScale().y, 0) << pace.name;
    }
}

// A streamer's video log in a room goes to the share sheet; where none takes it, the player reads where the
// file is (the path escaped for the rich text). The log's contents are neither shown nor logged.
TEST_F(MenuViewTest, AVideoLogNoShareSheetTookShowsWhereItsFileIs) {
    // The setting is put back however the test ends, so the tests after it read the game's own path.
    struct Restore {
        // Copies the path when the object is made, so the object must stand before the setting is
        // changed. The destructor also runs when an ASSERT returns early.
        std::filesystem::path saved = Framework::Config::AgoraLogFilePath;
        ~Restore() { Framework::Config::AgoraLogFilePath = saved; }
    } restore;
    // The folder's name holds a tag so that the path shown in rich text needs escaping.
    const std::filesystem::path data = countsFile.parent_path() / "data<b>";
    std::filesystem::create_directories(data);
    Framework::Config::AgoraLogFilePath = data / "agora.log";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // button is pressed. The text in it is a marker to search the log for.
    std::ofstream(Framework::Config::AgoraLogFilePath) << "joinChannel token=secret-channel-key\n";
    application->state = ApplicationState::Game;
    application->hostModeSceneExists = true;
    player->verifiedAccount = true;
    player->userCanStream = true;
    Open();
    application->SetState(ApplicationState::Game);
    Show();
    Application::Testing::AppLogCapture log;
    for (const bool sheet : {true, false}) {
        SCOPED_TRACE(sheet ? "a sheet took it" : "no sheet");
        share->hasSheet = sheet;
        genericPopUps->shown.clear();
        menu->_buttonShareAgoraLog->Press();
        ASSERT_FALSE(share->shared.empty());
        EXPECT_EQ(share->shared.back().title, "Agora SDK Log file from Zuv");
        EXPECT_EQ(share->shared.back().filePath, Framework::Config::AgoraLogFilePath.string());
        if (sheet) {
            EXPECT_TRUE(genericPopUps->shown.empty());
        } else {
            const std::string escaped =
                countsFile.parent_path().string() + "/data<noparse><</noparse>b>/agora.log";
            EXPECT_THAT(
                genericPopUps->shown,
                ElementsAre("Info: VIDEO LOG, No share sheet opened here.\nThe video log file is at:\n<b>" +
                            escaped + "</b>, OK"));
        }
    }
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("secret-channel-key"), std::string::npos) << line;
    }
}

TEST_F(MenuViewTest, TheHostModePickerListsTheActiveRoomsAndStartsHostModeInTheOneTapped) {
    application->hostModeSceneExists = true;
    player->verifiedAccount = true;
    player->userCanStream = true;
    auto room = [](const char* id, const char* name, Api::GameState state) {
        Framework::ShowGameModel model;
        model.GameId = id;
        model.GameName = name;
        model.GameState = state;
        return model;
    };
    // The second room is inactive and must be left out, so three rooms give two entries, r1 and
    // r3.
    shows->showGames = {room("r1", "Lucky Lounge", Api::active), room("r2", "Closed Room", Api::inactive),
                        room("r3", "Night <i>Owls</i>", Api::active)};
    Open();
    Show();
    menu->_buttonHostGameMode->Press();
    EXPECT_FALSE(menu->IsActive()) << "the menu closes";
    HostModeRoomPickPopupView& picker = *menu->_hostModeRoomPickPopup;
    ASSERT_EQ(picker.EntryCount(), 2u);
    Pass(0.4);
    Shoot("menu-host-mode-picker");
    // Closing drops the entries and opening builds them again from the service's list. The frame
    // between lets the dropped ones go before they are counted.
    picker.Close();
    f.driver.Step();
    EXPECT_EQ(picker.EntryCount(), 0u);
    picker.Open();
    f.driver.Step();
    ASSERT_EQ(picker.EntryCount(), 2u) << "built anew";
    // The last button belongs to the last entry. With r2 skipped that is r3, the second entry of
    // two.
    Engine::Button* second = picker.content->GetComponentsInChildren<Engine::Button>().back();
    second->Press();
    EXPECT_EQ(menuModel->calls.back(), "PlayHostGameMode r3");
    EXPECT_TRUE(picker.IsClosed());

    shows->showGames = {room("r2", "Closed Room", Api::inactive)};
    picker.Open();
    EXPECT_EQ(picker.EntryCount(), 0u) << "no active room, an empty picker";
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
