/*
 * Runs the lobby icons in a headless scene against fake view models and checks their locks, taps,
 * hints, prompts and progress. LobbyFixture builds the icons with the real templates, injects the
 * fakes by hand and steps frames. A test sets up the fakes first, creates an icon, steps a frame
 * so that it starts, and only then presses buttons or raises state changes. The fakes record their
 * calls as strings, which the tests compare whole, so an extra call fails as well as a missing
 * one. The last test also takes screenshots of the looks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/views/InfoBubbleView.h"
#include "slots/contracts/testing/FakeSlotContainerViewModel.h"
#include "slots/minigame/views/SlotLobbyGameIconView.h"
#include "slots/minigame/views/SlotLobbyIconTemplates.h"
#include "slots/minigame/views/SlotLobbyMiniGameIconView.h"

namespace Tovak::Views {
namespace {

namespace Kit = Framework::ViewKit;
namespace Templates = SlotLobbyIconTemplates;

// The slot lobby on a 1080 x 1920 canvas: its title and a row of icons, which start at the next frame over
// the fake container, a player of the given level and the audio fake.
struct LobbyFixture {
    explicit LobbyFixture(int level = 1) {
        // Set before any icon exists, because an icon reads the level only when it starts.
        inventory->level.SetValue(level);
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        auto& back = canvas.CreateChild<Engine::RectTransform>("Backdrop");
        back.SetAnchors({0, 0}, {1, 1});
        back.SetSizeDelta({0, 0});
        back.Object().AddComponent<Engine::Image>().SetColor(Kit::Palette::Background);
        Kit::AddLabel(Kit::PlaceFromTop(canvas, "TMP_Title", {0, 360}, {1000, 90}), "SLOT LOBBY", 64,
                      Kit::Palette::Gold);
        icons = &canvas.CreateChild<Engine::RectTransform>("Icons").Object();
        // The object was created with a RectTransform as its transform, which is what makes this
        // cast valid.
        auto& iconsRect = static_cast<Engine::RectTransform&>(icons->Transform());
        iconsRect.SetAnchors({0, 0}, {1, 1});
        iconsRect.SetSizeDelta({0, 0});
        // Created after the icons' parent, so the hints are drawn over the icons.
        bubbles = &canvas.CreateChild<Engine::RectTransform>("Bubbles").Object();
    }

    template <class TView>
    TView& Started(TView& view) {
        // The base's Init must be named in full, since the view's own Init hides it. Both are
        // called here in place of the container's injection, the audio first and then the view
        // models.
        view.Framework::ADisposableView::Init(std::shared_ptr<Framework::IAudioService>(audio));
        view.Init(std::shared_ptr<Framework::IInventoryViewModel>(inventory),
                  std::shared_ptr<Application::ISlotContainerViewModel>(container));
        return view;
    }
    // The icon is only built and injected here; the test has to step a frame before its lock is
    // decided and its buttons answer.
    SlotLobbyGameIconView& Game(Api::SlotGameId id, float x = 0) {
        return Started(Templates::BuildGameIcon(*icons, id, {x, 700}, *bubbles));
    }
    SlotLobbyMiniGameIconView& MiniGame(float x = 0) {
        return Started(Templates::BuildMiniGameIcon(*icons, {x, 700}));
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            f.driver.Step();
        }
    }
    // Raises the change and steps one frame, so a progress update subscribed by the change has
    // already run once when this returns.
    void Open(bool opened = true) {
        container->stateChanged.Raise(opened);
        Frames();
    }
    // Reads the animator's parameter, not the width of the fill, so these checks cover the view's
    // side of the progress alone.
    static float Progress(const SlotLobbyGameIconView& icon) {
        return icon._progressBarAnimator->GetFloat(SlotLobbyGameIconView::NormalizedTimeParameter);
    }
    void Shoot(const std::string& name) {
        // Checks only that the picture was taken; nothing here compares it with an earlier one.
        EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("slots") / (name + ".png")));
    }

    // Declared ahead of the screen and the canvas because both are initialised from it, and
    // members are initialised in the order of their declaration.
    Engine::Testing::SceneFixture f;
    Engine::Testing::HeadlessScreen screen{f.world};
    Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
    Engine::SceneObject* icons = nullptr;
    Engine::SceneObject* bubbles = nullptr;
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Application::FakeSlotContainerViewModel> container =
        std::make_shared<Application::FakeSlotContainerViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
};

TEST(SlotLobbyIconViewTest, TheLockFollowsTheGamesSwitchAndUnlockLevelAtTheStart) {
    struct Case {
        const char* name;
        bool active;
        int playerLevel;
        bool locked;
        // What a tap on the lock shows; empty for no hint.
        std::string hint;
    };
    // The unlock level is 10 in each case. Level 30 is high enough but the game is off, so it
    // stays locked; 7 < 10 locks; 10 < 10 is false, so reaching the level exactly opens the game.
    for (const Case& c : {Case{"switched off", false, 30, true, ""},
                          Case{"below its level", true, 7, true, "Reach level 10 to unlock"},
                          Case{"at its level", true, 10, false, ""}}) {
        SCOPED_TRACE(c.name);
        LobbyFixture lobby(c.playerLevel);
        if (c.active) {
            lobby.container->active[Api::goldvale] = true;
        }
        lobby.container->unlockLevels[Api::goldvale] = 10;
        SlotLobbyGameIconView& icon = lobby.Game(Api::goldvale);
        lobby.Frames();
        EXPECT_EQ(icon.IsLockShown(), c.locked);
        EXPECT_EQ(icon._playButton->Interactable(), !c.locked);
        // The disabled colour tells which colour set the button was given, so this catches a lock
        // shown without its colours.
        EXPECT_EQ(icon._playButton->Colors().disabledColor == icon._lockedColor, c.locked);

        // Both buttons are pressed in every case, and only one may answer: the play button when
        // open, the lock's when locked. The single sound expected below depends on that.
        icon._playButton->Press();
        icon._lockedButton->Press();
        // The number in the call is the game's id, 1 for Goldvale.
        EXPECT_EQ(lobby.container->calls,
                  c.locked ? std::vector<std::string>{} : std::vector<std::string>{"PlaySlotGame(1)"});
        Application::InfoBubbleView& bubble = *icon._infoBubble;
        EXPECT_EQ(bubble.Object().ActiveSelf(), !c.hint.empty());
        if (!c.hint.empty()) {
            EXPECT_EQ(bubble._infoLabel->Text(), c.hint);
            // The hint is shown at the icon's position although it lives under another parent.
            EXPECT_EQ(bubble.Object().Transform().Position(), icon.Object().Transform().Position());
        }
        // One tap sounds: the open icon's, or the lock's (a switched-off game's too).
        EXPECT_EQ(lobby.audio->calls, std::vector<std::string>{"PlaySound(ButtonTap, 0, 1)"});

        // A level gained while the lobby is shown unlocks nothing.
        lobby.inventory->level.SetValue(40);
        lobby.Frames();
        EXPECT_EQ(icon.IsLockShown(), c.locked);
    }
}

// The player is at level 1, which equals the mini game's unlock level, so the switch alone decides
// the lock.
TEST(SlotLobbyIconViewTest, TheMiniGameIsLockedOnlyWhileSwitchedOff) {
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active);
        LobbyFixture lobby(1);
        lobby.container->miniGameActive = active;
        SlotLobbyMiniGameIconView& icon = lobby.MiniGame();
        lobby.Frames();
        EXPECT_EQ(icon.IsLockShown(), !active);
        icon._playButton->Press();
        EXPECT_EQ(lobby.container->calls,
                  active ? std::vector<std::string>{"PlayMiniGame"} : std::vector<std::string>{});
    }
}

TEST(SlotLobbyIconViewTest, AGameFlaggedForManualDownloadShowsThePromptWhoseButtonStartsIt) {
    LobbyFixture lobby(5);
    lobby.container->active[Api::sunqueen] = true;
    lobby.container->manualDownload[Api::sunqueen] = true;
    SlotLobbyGameIconView& icon = lobby.Game(Api::sunqueen);
    lobby.Frames();
    EXPECT_FALSE(icon._manualDownload->ActiveSelf()) << "until the lobby's next state change";
    // Raised as a closing on purpose: the prompt depends on the game's flag and not on the lobby
    // having opened.
    lobby.Open(false);
    EXPECT_TRUE(icon._manualDownload->ActiveSelf());
    // The prompt and the overlay exclude each other, as OnStateChanged returns once it has dealt
    // with the prompt.
    EXPECT_FALSE(icon._loading->ActiveSelf());

    icon._manualDownloadButton->Press();
    EXPECT_FALSE(icon._manualDownload->ActiveSelf());
    // The prompt's button asks for the preload of Sunqueen, id 2, and does not start the game.
    EXPECT_EQ(lobby.container->calls, std::vector<std::string>{"PreloadSlot(2)"});

    // A switched-off game shows no prompt.
    LobbyFixture off(5);
    // The game is flagged for download but never made active, so the lock check has to stop the
    // prompt.
    off.container->manualDownload[Api::sunqueen] = true;
    SlotLobbyGameIconView& locked = off.Game(Api::sunqueen);
    off.Frames();
    off.Open();
    EXPECT_FALSE(locked._manualDownload->ActiveSelf());
}

TEST(SlotLobbyIconViewTest, AnOpeningDuringADownloadFollowsItsProgressUntilItCompletes) {
    LobbyFixture lobby(5);
    lobby.container->active[Api::goldvale] = true;
    auto download = std::make_shared<Application::SlotDownloadHandle>();
    download->progress = 0.25f;
    // The download is already running before the icon starts; the icon learns of it only when the
    // lobby opens.
    lobby.container->downloads[Api::goldvale] = download;
    SlotLobbyGameIconView& icon = lobby.Game(Api::goldvale);
    lobby.Frames();
    lobby.Open(false);
    EXPECT_FALSE(icon._loading->ActiveSelf()) << "a closing follows nothing";

    lobby.Open();
    EXPECT_TRUE(icon._loading->ActiveSelf());
    // One frame is enough: Open steps it after the overlay is shown, and the update copies 0.25 to
    // the animator.
    EXPECT_FLOAT_EQ(LobbyFixture::Progress(icon), 0.25f);
    download->progress = 0.6f;
    lobby.Frames();
    EXPECT_FLOAT_EQ(LobbyFixture::Progress(icon), 0.6f);

    // A second opening follows the download the container gives now: the first one's completion no
    // longer ends the overlay, and its progress no longer moves the bar.
    auto again = std::make_shared<Application::SlotDownloadHandle>();
    again->progress = 0.7f;
    // Replaces the container's handle while the icon still follows the first, so the next opening
    // has to switch over.
    lobby.container->downloads[Api::goldvale] = again;
    lobby.Open();
    // Were the first update still running, the bar could fall back to 0.1; two frames give it the
    // chance.
    download->progress = 0.1f;
    lobby.Frames(2);
    EXPECT_FLOAT_EQ(LobbyFixture::Progress(icon), 0.7f);
    download->Complete();
    // Completing the replaced handle must leave the overlay up, because setting the new
    // subscription disposed of the old one.
    EXPECT_TRUE(icon._loading->ActiveSelf());
    lobby.Frames();
    EXPECT_FLOAT_EQ(LobbyFixture::Progress(icon), 0.7f);

    again->Complete();
    // No frame is stepped in between: the overlay is hidden by the completion event itself, not by
    // the per-frame update.
    EXPECT_FALSE(icon._loading->ActiveSelf());
    // The update ends with the download: the bar, shown again, keeps its animator's fresh 0.
    again->progress = 0.2f;
    // A leftover update would bring 0.2 to the animator in the next frame, so a reading of 0 shows
    // that it has ended.
    icon._loading->SetActive(true);
    lobby.Frames();
    EXPECT_FLOAT_EQ(LobbyFixture::Progress(icon), 0);
    icon._loading->SetActive(false);

    // An opening after the download has finished shows neither prompt nor overlay.
    lobby.Open();
    // The finished handle is still the one in the fake's map, so this depends on FollowDownload
    // turning away a download that is done.
    EXPECT_FALSE(icon._loading->ActiveSelf());
    EXPECT_FALSE(icon._manualDownload->ActiveSelf());
}

TEST(SlotLobbyIconViewTest, TheTestLoadingFillsTheBarByAHundredthAFrameAndHidesItOnceFull) {
    LobbyFixture lobby(5);
    lobby.container->active[Api::goldvale] = true;
    SlotLobbyGameIconView& icon = lobby.Game(Api::goldvale);
    lobby.Frames();
    icon.TestLoading();
    EXPECT_TRUE(icon._loading->ActiveSelf());
    // Each frame shows the value before adding to it: the first shows 0, so the 51st shows 50
    // steps of 0.01, which is 0.5. The sum is built from floats, hence the tolerance.
    lobby.Frames(51);
    EXPECT_NEAR(LobbyFixture::Progress(icon), 0.5f, 1e-4);
    // Makes 111 frames in all, past the 100 or so the bar needs to fill.
    lobby.Frames(60);
    EXPECT_FALSE(icon._loading->ActiveSelf());
}

// Every look of the icons: the games open, one below its level with its hint, one switched off, the
// download prompt, the progress overlay half full, and the mini game open and switched off.
TEST(SlotLobbyIconViewTest, TheIconsInEachState) {
    LobbyFixture lobby(7);
    lobby.container->active[Api::goldvale] = true;
    lobby.container->active[Api::sunqueen] = true;
    // With the player at level 7, an unlock level of 10 locks Sunqueen and gives its hint
    // something to say.
    lobby.container->unlockLevels[Api::sunqueen] = 10;
    SlotLobbyGameIconView& open = lobby.Game(Api::goldvale, -340);
    SlotLobbyGameIconView& belowLevel = lobby.Game(Api::sunqueen, 0);
    SlotLobbyMiniGameIconView& mini = lobby.MiniGame(340);
    lobby.Frames();
    // Pressed after the first frame, which subscribes the lock's button, and before the frames
    // that let the hint appear for the picture.
    belowLevel._lockedButton->Press();
    lobby.Frames(20);
    lobby.Shoot("slot-lobby-icons");
    EXPECT_TRUE(belowLevel.IsLockShown());
    EXPECT_FALSE(open.IsLockShown());
    // The switch is not set in this lobby, so this relies on the fake having the mini game on by
    // default.
    EXPECT_FALSE(mini.IsLockShown());

    LobbyFixture downloads(7);
    downloads.container->active[Api::goldvale] = true;
    downloads.container->active[Api::sunqueen] = true;
    downloads.container->manualDownload[Api::sunqueen] = true;
    auto download = std::make_shared<Application::SlotDownloadHandle>();
    download->progress = 0.5f;
    downloads.container->downloads[Api::goldvale] = download;
    // Set before the icon is built, since its lock is not looked at again after the start.
    downloads.container->miniGameActive = false;
    SlotLobbyGameIconView& loading = downloads.Game(Api::goldvale, -340);
    SlotLobbyGameIconView& prompt = downloads.Game(Api::sunqueen, 0);
    SlotLobbyMiniGameIconView& off = downloads.MiniGame(340);
    downloads.Frames();
    // One opening gives both looks: Goldvale follows its running download while Sunqueen, flagged
    // for manual download, shows its prompt.
    downloads.Open();
    downloads.Frames(2);
    downloads.Shoot("slot-lobby-icons-downloads");
    EXPECT_TRUE(loading._loading->ActiveSelf());
    EXPECT_TRUE(prompt._manualDownload->ActiveSelf());
    EXPECT_TRUE(off.IsLockShown());
}

}  // namespace
}  // namespace Tovak::Views
